#pragma once

#include <string>

namespace varlemo {

class Client;

// A moment of local time, as a photo's name gives it.
struct PhotoTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

PhotoTime PhotoTimeNow();

// The photo's file name: year, month, day, hour, minute and second without leading zeros run
// together, then ".bmp"; the n-th photo under the same digits (n from 2) gets "-n" before
// ".bmp".
std::string PhotoFileName(const PhotoTime& time, int n);

// The album: the folder "photo" in the program folder.
std::string PhotoFolder(Client& client);
// Makes the album when it is missing; false, with why, when it cannot be had.
bool EnsurePhotoFolder(Client& client, std::string* why);

// Saves the last frame of the seat (0 own camera, 1..3 remote seats) as a new photo in the
// album and says so in the status lines; an earlier photo is never replaced. Without a frame
// or when the file cannot be written, the status lines say the photo failed and a log line
// says why.
void TakePhoto(Client& client, long seat, const PhotoTime& time);

// "照相成功,照片保存在本机相册中。" in the status lines.
void ShowPhotoSavedNotice(Client& client);

}  // namespace varlemo
