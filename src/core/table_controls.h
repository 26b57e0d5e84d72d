#pragma once

#include <string>
#include <vector>

#include "platform/control_set.h"
#include "platform/controls.h"

namespace varlemo {

// A picture that the window design holds with a control (not a numbered resource).
struct DesignPicture {
  Control* control;
  std::string name;
  bool cursor;  // the control's custom cursor rather than its picture
};

// The table window and the controls on its table picture, as the window design places
// them before any code moves them. Places inside Pic1 are pixels of the 1024 x 768 design;
// the form and the controls on it directly are in twips.
struct TableControls {
  TableControls();
  TableControls(const TableControls&) = delete;
  TableControls& operator=(const TableControls&) = delete;

  Form MainForm{"MainForm"};
  Control Pic1{ControlKind::PictureBox, "Pic1"};
  // The table drawn for an 800 x 600 screen, copied into Pic1 at the reduced scale.
  Control Pic2{ControlKind::PictureBox, "Pic2"};

  // The seats: avatars, name, coin and title labels, ready marks (grown to 0..3).
  ControlArray<> Tou{ControlKind::Image, "Tou"};
  ControlArray<> Nid{ControlKind::Label, "Nid"};
  ControlArray<> Cash{ControlKind::Label, "Cash"};
  ControlArray<> Level{ControlKind::Label, "Level"};
  ControlArray<> OK{ControlKind::Image, "OK"};

  // The nine command buttons and the five claim buttons (chi, peng, kong, hu, pass).
  ControlArray<> AnNiu{ControlKind::Image, "AnNiu"};
  ControlArray<> Operation{ControlKind::Image, "Operation"};
  // Chi and kong option thumbnails.
  ControlSet<0, 5> Chi{ControlKind::Image, "Chi"};
  ControlSet<0, 4> Gang{ControlKind::Image, "Gang"};

  // The 144 tile images, one per physical tile for the whole hand.
  ControlArray<> MJ_Image{ControlKind::Image, "MJ_Image"};
  // Flower slots, eight per seat.
  ControlArray<> imgHua{ControlKind::Image, "imgHua"};
  // The hidden store of dice pictures (six faces, ten tumbling frames), on the form
  // behind Pic1, and the two dice shown.
  ControlArray<> SZ_Image{ControlKind::Image, "SZ_Image"};
  ControlSet<0, 1> Sai_Image{ControlKind::Image, "Sai_Image"};

  // Side-bet pictures.
  Control Image1{ControlKind::Image, "Image1"};
  Control Image2{ControlKind::Image, "Image2"};
  Control Image3{ControlKind::Image, "Image3"};
  Control Image4{ControlKind::Image, "Image4"};

  // Wild-tile panel, round wind, compass, dealer wind and turn countdown.
  Control QuenZ{ControlKind::Image, "QuenZ"};
  Control QZ_Image{ControlKind::Image, "QZ_Image"};
  Control imgCircle{ControlKind::Image, "imgCircle"};
  Control Label3{ControlKind::Label, "Label3"};
  Control ZhiNan{ControlKind::Image, "ZhiNan"};
  Control Host{ControlKind::Image, "Host"};
  Control Zhuang{ControlKind::Label, "Zhuang"};
  Control Time_Img{ControlKind::Image, "Time_Img"};
  Control Number{ControlKind::Label, "Number"};

  // Claim bubbles of the other seats, speech pictures and the claim word.
  ControlSet<0, 2> Speak{ControlKind::Image, "Speak"};
  ControlSet<0, 2> tsSpeak{ControlKind::Image, "tsSpeak"};
  Control Words{ControlKind::Image, "Words"};

  // Room name, phrase-list openers, chat-log opener, status lines and chat box.
  Control Location{ControlKind::Label, "Location"};
  Control imgLocation{ControlKind::Image, "imgLocation"};
  Control imgword1{ControlKind::Image, "imgword1"};
  Control imgword2{ControlKind::Image, "imgword2"};
  Control Lbchat{ControlKind::Label, "Lbchat"};
  ControlSet<0, 1> Sysmsg{ControlKind::ListBox, "Sysmsg"};
  Control Chat{ControlKind::TextBox, "Chat"};

  // Banner place and the web banner over it.
  Control Bird{ControlKind::Image, "Bird"};
  Control WebBrowser1{ControlKind::Browser, "WebBrowser1"};

  // Video: own camera view, frames, views and open icons of the remote seats, the four
  // toolbars with their sixteen icons, and the toolbars' tooltip.
  Control vcap1{ControlKind::Video, "vcap1"};
  ControlSet<1, 3> ImgKuang{ControlKind::Image, "ImgKuang"};
  ControlSet<1, 3> vshow1{ControlKind::Video, "vshow1"};
  ControlSet<1, 3> ImgShow{ControlKind::Image, "ImgShow"};
  ControlSet<0, 3> PicLocal{ControlKind::PictureBox, "PicLocal"};
  ControlSet<0, 15> ImCmd{ControlKind::Image, "ImCmd"};
  Control Tiplbl{ControlKind::TextBox, "Tiplbl"};

  // The skinned frame, on the window itself (twips): the hidden picture the frame is cut
  // from, the close and minimise buttons (element 0 shows one of the normal, hover and
  // pressed looks that elements 1..3 store), the drag bar, the caption and the icon.
  Control Skin{ControlKind::Image, "Skin"};
  ControlSet<0, 3> ImgClose{ControlKind::Image, "ImgClose"};
  ControlSet<0, 3> ImgMin{ControlKind::Image, "ImgMin"};
  Control LbMove{ControlKind::Label, "LbMove"};
  Control lcaption{ControlKind::Label, "lcaption"};
  Control ImgIcon{ControlKind::Image, "ImgIcon"};

  // The design's own pictures, loaded from the picture store with the window.
  std::vector<DesignPicture> designPictures;
};

// Puts the frame controls at their design places on the window.
void PlaceFrameControls(TableControls& ui);

}  // namespace varlemo
