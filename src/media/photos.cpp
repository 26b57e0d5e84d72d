/*
 * Saves a seat's last video frame as a photo in the album folder inside the program folder.
 * TakePhoto checks for a frame, then makes the album if it is missing. It then has WriteNewFile
 * try names that PhotoFileName builds from the time with a counter, so a second photo in the same
 * second gets a numbered name. Each failure writes a log line with its reason and a failure status
 * line; success writes a success status line.
 */
#include "media/photos.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/status_lines.h"
#include "link/client.h"
#include "platform/regular_file.h"

namespace varlemo {
namespace {

// Names tried for one second's photos before giving up.
constexpr int kMaxNamesPerSecond = 1000;

void ShowPhotoFailedNotice(Client& client, const std::string& why) {
  client.platform.Log("the photo was not saved: " + why);
  AddStatusText(client, "照相失败，照片没有保存。");
}

}  // namespace

PhotoTime PhotoTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// The parts are joined without padding or separators. Month 1 day 12 and month 11 day 2 therefore
// give the same digits, and the -n suffix keeps such names apart too. n of 1 or less adds nothing,
// and n of 2 adds "-2".
std::string PhotoFileName(const PhotoTime& t, int n) {
  std::string name;
  for (int part : {t.year, t.month, t.day, t.hour, t.minute, t.second})
    name += std::to_string(part);
  if (n > 1) name += "-" + std::to_string(n);
  return name + ".bmp";
}

std::string PhotoFolder(Client& client) {
  return client.platform.ProgramFolder() + "/photo";
}

bool EnsurePhotoFolder(Client& client, std::string* why) {
  const std::filesystem::path folder = PhotoFolder(client);
  std::error_code error, ignored;
  // is_directory is checked again after create_directory instead of trusting its result, so a
  // folder that exists by then still counts. When a file holds the name, error can stay unset,
  // hence the second wording.
  if (std::filesystem::is_directory(folder, ignored)) return true;
  std::filesystem::create_directory(folder, error);
  if (std::filesystem::is_directory(folder, ignored)) return true;
  *why = "the album " + folder.string() + " cannot be made" +
         (error ? ": " + error.message() : " (a file has its name)");
  return false;
}

void TakePhoto(Client& client, long seat, const PhotoTime& time) {
  const std::vector<uint8_t>& frame = client.windows.video.LastFrame(seat);
  std::string why;
  // An empty frame means the seat has delivered no picture yet, so nothing is written and the
  // album is not made.
  if (frame.empty()) {
    ShowPhotoFailedNotice(client, "no frame of seat " + std::to_string(seat) + " yet");
    return;
  }
  if (!EnsurePhotoFolder(client, &why)) {
    ShowPhotoFailedNotice(client, why);
    return;
  }
  // Every name tried comes from the same time with n counting up, at most kMaxNamesPerSecond of
  // them. An empty result comes back with why filled.
  const std::optional<std::string> name = WriteNewFile(
      PhotoFolder(client), [&time](int n) { return PhotoFileName(time, n); }, kMaxNamesPerSecond,
      frame, &why);
  if (!name) {
    ShowPhotoFailedNotice(client, why);
    return;
  }
  ShowPhotoSavedNotice(client);
}

void ShowPhotoSavedNotice(Client& client) {
  AddStatusText(client, "照相成功,照片保存在本机相册中。");
}

}  // namespace varlemo
