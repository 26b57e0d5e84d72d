#include "core/table_panels.h"

#include <algorithm>

#include "core/own_camera.h"
#include "core/table_core.h"
#include "core/table_scale.h"

namespace varlemo {
namespace {

void PlaceCompassAndCountdown(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  ui.ZhiNan.Visible = false;
  ui.ZhiNan.Move(ScaledX(s, 6), ScaledY(s, 110));

  // The countdown hangs under the wild-tile panel, whose height is not scaled, and under the
  // panel's tile, which reaches below it: the clock never covers the wild tile.
  const double panelBottom = ui.QuenZ.Top + ui.QuenZ.Height;
  const double tileBottom = ui.QZ_Image.Top + ui.QZ_Image.Height;
  ui.Time_Img.Move(ui.QuenZ.Left, std::max(panelBottom, tileBottom), ScaledX(s, 81),
                   ScaledY(s, 38));
  ui.Number.Width = ScaledX(s, 24);
  ui.Number.Height = ScaledY(s, 24);
  ui.Number.Left = ui.Time_Img.Left + ScaledX(s, 48);
  ui.Number.Top = ui.Time_Img.Top + ScaledY(s, 5);
  if (s.ScaleX < 1) {
    ui.Number.font.size = 12;
    ui.Number.Left = ui.Time_Img.Left + ScaledX(s, 48) + 2;
  }
  ui.Time_Img.Visible = false;
  ui.Number.Visible = false;
}

void GrowTilesFlowersAndDice(TableCore& client) {
  TableControls& ui = client.ui;
  for (long i = 1; i <= 143; ++i) ui.MJ_Image.Load(i).BringToFront();
  ui.imgHua(0).Visible = false;
  for (long i = 1; i <= 31; ++i) ui.imgHua.Load(i).Visible = false;
  // The dice store stays under the table picture, which covers it: it never shows.
  for (long i = 1; i <= 15; ++i) {
    Control& die = ui.SZ_Image.Load(i);
    die.SendToBack();
    LoadResPicture(client.pictures, die, ResId(client.images.ResDice[i]));
  }
  LoadResPicture(client.pictures, ui.SZ_Image(0), ResId(client.images.ResDice[0]));
}

void PlaceStatusLines(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  Control& first = ui.Sysmsg(0);
  Control& second = ui.Sysmsg(1);
  if (s.ScaleX >= 1) {
    first.Height = 13;
    second.Height = first.Height;
    first.Top = 696;
    ui.Lbchat.Move(594, 694, 25, 33);
  } else {
    first.Height = (26 * s.ScaleY + 4) / 2;
    second.Height = first.Height;
    first.Top = 696 * s.ScaleY - 2;
    ui.Lbchat.Move(ScaledX(s, 594), ScaledY(s, 694), ScaledX(s, 25), ScaledY(s, 33));
  }
  // The second line sits right under the first, whatever height the first settled on.
  second.Top = first.Top + first.Height;
  first.Width = ScaledX(s, 281);
  first.Left = ScaledX(s, 312);
  second.Width = first.Width;
  second.Left = first.Left;
  first.Visible = true;
  second.Visible = true;
}

void PlaceChatAndBanner(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  ui.MainForm.font.size = 10;
  ui.Chat.Visible = true;
  ui.Chat.Move(ScaledX(s, 318), ScaledY(s, 729), ScaledX(s, 244), ScaledY(s, 18));

  ui.Bird.Move(ScaledX(s, 936), ScaledY(s, 680), ScaledX(s, 82), ScaledY(s, 80));
  ui.Bird.BringToFront();
  ui.Bird.Visible = true;
  ui.WebBrowser1.Visible = false;
  ui.WebBrowser1.Move(ui.Bird.Left + 2, ui.Bird.Top + 2, ScaledX(s, 82), ScaledY(s, 80));
}

}  // namespace

void InitTablePanels(TableCore& client) {
  LayOutTablePanels(client);
  StartTableCamera(client);
}

void LayOutTablePanels(TableCore& client) {
  PlaceCompassAndCountdown(client);
  client.tablePorts.layOutClaimButtons();
  GrowTilesFlowersAndDice(client);
  PlaceStatusLines(client);
  PlaceChatAndBanner(client);
}

void StartTableCamera(TableCore& client) {
  // The own camera's picture covers the own avatar, a little shorter.
  StartOwnCamera(client, ScaledY(client.state, 7));
}

}  // namespace varlemo
