// Every picture artgen makes: the picture resources by id and the window design pictures by name.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace artgen {

struct ResourcePicture {
  int id;
  QImage image;
  bool jpeg = false;  // the video window frames are stored as JPEG data
};

struct DesignPicture {
  QString name;
  QImage image;
};

std::vector<ResourcePicture> BuildResourcePictures();
std::vector<DesignPicture> BuildDesignPictures();

// The resource set must hold exactly the ids the client can ask for, no more; returns what is
// wrong, or nothing.
QStringList CheckResourceSet(const std::vector<ResourcePicture>& pictures);

}  // namespace artgen
