/*
 * On a photo, shows a "saved" message box through a std::mem_fn wrapper of ShowMessageBox.
 */
namespace varlemo {

void OnPhoto(MediaCore& media) {
  auto ask = std::mem_fn(&Platform::ShowMessageBox);
  ask(media.platform, "saved", "", 0);
}

}  // namespace varlemo
