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

  Form MainForm{"MainForm"};                      // the table window
  Control Pic1{ControlKind::PictureBox, "Pic1"};  // the table picture; every table control
  // The table drawn for an 800 x 600 screen, copied into Pic1 at the reduced scale.
  Control Pic2{ControlKind::PictureBox, "Pic2"};

  // The seats: avatars, name, coin and title labels, ready marks (grown to 0..3).
  ControlArray<> Tou{ControlKind::Image, "Tou"};      // avatars
  ControlArray<> Nid{ControlKind::Label, "Nid"};      // name tag and nickname
  ControlArray<> Cash{ControlKind::Label, "Cash"};    // coins
  ControlArray<> Level{ControlKind::Label, "Level"};  // titles
  ControlArray<> OK{ControlKind::Image, "OK"};        // ready marks

  // The nine command buttons. The claim buttons and their option thumbnails belong to a window
  // of their own, which puts them on Pic1 between these and the tiles.
  ControlArray<> AnNiu{ControlKind::Image, "AnNiu"};  // command buttons

  // The 144 tile images, one per physical tile for the whole hand.
  ControlArray<> MJ_Image{ControlKind::Image, "MJ_Image"};
  // Flower slots, eight per seat.
  ControlArray<> imgHua{ControlKind::Image, "imgHua"};
  // The hidden store of dice pictures (six faces, ten tumbling frames), on the form
  // behind Pic1, and the two dice shown.
  ControlArray<> SZ_Image{ControlKind::Image, "SZ_Image"};      // the dice pictures' store
  ControlSet<0, 1> Sai_Image{ControlKind::Image, "Sai_Image"};  // the two dice shown

  // Side-bet pictures.
  Control Image1{ControlKind::Image, "Image1"};  // squat (the dealer's bet)
  Control Image2{ControlKind::Image, "Image2"};  // pull the dealer
  Control Image3{ControlKind::Image, "Image3"};  // pass
  Control Image4{ControlKind::Image, "Image4"};  // run

  // Wild-tile panel, round wind, compass, dealer wind and turn countdown.
  Control QuenZ{ControlKind::Image, "QuenZ"};          // the wild-tile panel
  Control QZ_Image{ControlKind::Image, "QZ_Image"};    // the wild tile on it
  Control imgCircle{ControlKind::Image, "imgCircle"};  // the round wind
  Control Label3{ControlKind::Label, "Label3"};        // a text line under the round wind
  Control ZhiNan{ControlKind::Image, "ZhiNan"};        // the compass
  Control Host{ControlKind::Image, "Host"};            // the dealer plate
  Control Zhuang{ControlKind::Label, "Zhuang"};        // the dealer's wind on the plate
  Control Time_Img{ControlKind::Image, "Time_Img"};    // the countdown plate
  Control Number{ControlKind::Label, "Number"};        // the countdown's seconds

  // Claim bubbles of the other seats, speech pictures and the claim word.
  ControlSet<0, 2> Speak{ControlKind::Image, "Speak"};      // claim bubbles of seats 1..3
  ControlSet<0, 2> tsSpeak{ControlKind::Image, "tsSpeak"};  // discard marks of seats 1..3
  Control Words{ControlKind::Image, "Words"};               // the claim word on a bubble

  // Room name, phrase-list openers, chat-log opener, status lines and chat box.
  Control Location{ControlKind::Label, "Location"};         // the room's name
  Control imgLocation{ControlKind::Image, "imgLocation"};   // the strip under it
  Control imgword1{ControlKind::Image, "imgword1"};         // opens the text phrases
  Control imgword2{ControlKind::Image, "imgword2"};         // opens the voice phrases
  Control Lbchat{ControlKind::Label, "Lbchat"};             // opens the chat log
  ControlSet<0, 1> Sysmsg{ControlKind::ListBox, "Sysmsg"};  // 0 link and seating, 1 rules
  Control Chat{ControlKind::TextBox, "Chat"};               // the chat box

  // Banner place and the web banner over it.
  Control Bird{ControlKind::Image, "Bird"};                  // the banner's place
  Control WebBrowser1{ControlKind::Browser, "WebBrowser1"};  // the web banner

  // Video: own camera view, frames, views and open icons of the remote seats, the four
  // toolbars with their sixteen icons, and the toolbars' tooltip.
  Control vcap1{ControlKind::Video, "vcap1"};                      // the own camera
  ControlSet<1, 3> ImgKuang{ControlKind::Image, "ImgKuang"};       // frames of the remote views
  ControlSet<1, 3> vshow1{ControlKind::Video, "vshow1"};           // the remote views
  ControlSet<1, 3> ImgShow{ControlKind::Image, "ImgShow"};         // open icons of the remote views
  ControlSet<0, 3> PicLocal{ControlKind::PictureBox, "PicLocal"};  // the toolbars
  ControlSet<0, 15> ImCmd{ControlKind::Image, "ImCmd"};            // their icons, four each
  Control Tiplbl{ControlKind::TextBox, "Tiplbl"};                  // the toolbars' tooltip

  // The skinned frame, on the window itself (twips): the hidden picture the frame is cut
  // from, the close and minimise buttons (element 0 shows one of the normal, hover and
  // pressed looks that elements 1..3 store), the drag bar, the caption and the icon.
  Control Skin{ControlKind::Image, "Skin"};                   // the frame's picture
  ControlSet<0, 3> ImgClose{ControlKind::Image, "ImgClose"};  // close button and its looks
  ControlSet<0, 3> ImgMin{ControlKind::Image, "ImgMin"};      // minimise button and its looks
  Control LbMove{ControlKind::Label, "LbMove"};               // the drag bar
  Control lcaption{ControlKind::Label, "lcaption"};           // the caption
  Control ImgIcon{ControlKind::Image, "ImgIcon"};             // the icon

  // The design's own pictures, loaded from the picture store with the window.
  std::vector<DesignPicture> designPictures;
};

// The design places of the table window's controls, one group each, in the order the
// constructor puts them into their containers:
// the seats, the command buttons, the tiles, flowers, dice and side-bet pictures;
void PlaceSeatControls(TableControls& ui);
// the wild-tile panel, round wind, compass, dealer plate, countdown and the claim bubbles;
void PlaceCentreControls(TableControls& ui);
// the room name, phrase and chat-log openers, status lines, chat box and the banner;
void PlaceStripControls(TableControls& ui);
// the own camera, the remote views with their frames and open icons, and the toolbars.
void PlaceVideoControls(TableControls& ui);
// The frame controls on the window itself.
void PlaceFrameControls(TableControls& ui);

}  // namespace varlemo
