/*
 * Builds and drives the notice window. InstallNotice hooks LoadNotice to the window's load step
 * and routes both image buttons through RunUntrapped. ShowNotice calls Load first, which runs
 * LoadNotice and marks the table closed, then sets the text and centres the notice on the table
 * window. OK only calls the backToLobby port. Cancel goes through StayToView, which clears the
 * running flag, calls the port and unloads the notice last.
 */
#include "windows/notice/notice.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/window_alpha.h"
#include "platform/int_math.h"
#include "windows/window_pictures.h"

namespace varlemo {
namespace {

constexpr double kButtonWidth = 70;
constexpr double kButtonHeight = 30;

}  // namespace

void LoadNotice(TableCore& core, OtherExitDialog& notice) {
  MakeDialogTranslucent(core.platform, notice);
  LoadDesignPicture(core.pictures, notice, "dialog_panel");
  LoadDesignPicture(core.pictures, notice.imgOK, "button_back_to_hall");
  LoadDesignPicture(core.pictures, notice.imgCancel, "button_view_game");
  for (Control* button : {&notice.imgOK, &notice.imgCancel}) {
    button->Width = kButtonWidth;
    button->Height = kButtonHeight;
    GiveHandCursor(core, *button);
  }
  // This is set at every load, and ShowNotice always loads first, so any notice shown leaves the
  // table marked closed.
  core.state.login.TableClosed = kTrue;
}

void ShowNotice(TableCore& core, OtherExitDialog& notice, const std::string& text) {
  notice.Load();
  notice.Label1.Caption = text;
  notice.SetTopMost(true);
  const Form& table = core.ui.MainForm;
  // Centring example: a table at top 100 and 600 high with a 180-high notice gives 100 + 210 =
  // 310.
  notice.Top = table.Top + (table.Height - notice.Height) / 2;
  notice.Left = table.Left + (table.Width - notice.Width) / 2;
  notice.Visible = true;
}

bool NoticeOpen(const OtherExitDialog& notice) {
  return notice.loaded;
}

void CloseNotice(OtherExitDialog& notice) {
  notice.Unload();
}

void StayToView(TableCore& core, OtherExitDialog& notice) {
  core.state.login.TableClosed = kTrue;
  core.state.login.GameRunning = 0;
  notice.ports.stayToView();
  notice.Unload();
}

void InstallNotice(TableCore& core, OtherExitDialog& notice) {
  // The handlers capture raw pointers, so core and notice must outlive them.
  TableCore* c = &core;
  OtherExitDialog* n = &notice;
  notice.onLoad = [c, n] { LoadNotice(*c, *n); };
  notice.imgOK.events.click = [c, n] {
    RunUntrapped(*c, "frmOtherExit.imgOK.Click", [n] { n->ports.backToLobby(); });
  };
  notice.imgCancel.events.click = [c, n] {
    RunUntrapped(*c, "frmOtherExit.imgCancel.Click", [c, n] { StayToView(*c, *n); });
  };
}

}  // namespace varlemo
