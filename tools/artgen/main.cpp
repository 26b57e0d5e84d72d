// artgen: draws every picture of the table client at build time.
//
//   artgen <out-dir> <contact-sheet.png>
//
// writes <out-dir>/gif/<id>.png (<id>.jpg for the JPEG resources), <out-dir>/design/<name>.png
// and one contact sheet that shows all of them with their ids and names.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

#include "catalogue.h"
#include "contact_sheet.h"
#include "image_files.h"

namespace {

constexpr int kSheetWidth = 1800;

// A picture left over from an earlier run with another id set would still be found by its id.
void RemoveStaleResources(const QDir& gif_dir) {
  static const QRegularExpression kResourceName(QStringLiteral("^[0-9]+\\.(png|jpg)$"));
  QDir dir(gif_dir);
  for (const QString& name : dir.entryList(QDir::Files)) {
    if (kResourceName.match(name).hasMatch()) dir.remove(name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: artgen <out-dir> <contact-sheet.png>\n");
    return 2;
  }
  const QDir root(args[1]);
  const QString sheet_path = args[2];

  const std::vector<artgen::ResourcePicture> resources = artgen::BuildResourcePictures();
  const QStringList problems = artgen::CheckResourceSet(resources);
  for (const QString& problem : problems) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(problem));
  }
  if (!problems.isEmpty()) return 1;
  const std::vector<artgen::DesignPicture> designs = artgen::BuildDesignPictures();

  if (!root.mkpath(QStringLiteral("gif")) || !root.mkpath(QStringLiteral("design")) ||
      !QDir().mkpath(QFileInfo(sheet_path).absolutePath())) {
    std::fprintf(stderr, "artgen: cannot create the output folders\n");
    return 1;
  }
  const QDir gif_dir(root.filePath(QStringLiteral("gif")));
  const QDir design_dir(root.filePath(QStringLiteral("design")));
  RemoveStaleResources(gif_dir);

  artgen::SheetSection resource_section{QStringLiteral("Picture resources"), {}, 180, 140};
  artgen::SheetSection design_section{QStringLiteral("Window design pictures"), {}, 560, 420};
  std::vector<artgen::ImageFile> files;
  files.push_back({sheet_path, QImage(), false});  // the largest file goes first
  for (const artgen::ResourcePicture& picture : resources) {
    const QString name = QStringLiteral("%1.%2")
                             .arg(picture.id)
                             .arg(picture.jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    files.push_back({gif_dir.filePath(name), picture.image, picture.jpeg});
    resource_section.entries.push_back({QString::number(picture.id), picture.image});
  }
  for (const artgen::DesignPicture& picture : designs) {
    files.push_back({design_dir.filePath(picture.name + QStringLiteral(".png")), picture.image});
    design_section.entries.push_back({picture.name, picture.image});
  }
  files.front().image = artgen::BuildContactSheet({resource_section, design_section}, kSheetWidth);

  if (!artgen::WriteImageFiles(files)) return 1;
  std::printf("artgen: %zu picture resources and %zu design pictures in %s\n", resources.size(),
              designs.size(), qPrintable(root.absolutePath()));
  return 0;
}
