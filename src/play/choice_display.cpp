#include "play/choice_display.h"

#include <string>

#include "core/table_core.h"
#include "core/tiles.h"
#include "platform/int_math.h"

namespace varlemo {

void ShowThumbnailTile(TableCore& client, Control& thumbnail, int16_t tile) {
  LoadResPicture(client.pictures, thumbnail, ResId(client.images.ResTile[TileFaceOf(tile, 4)]));
}

void ShowThumbnail(TableCore& client, Control& thumbnail, const Control& base, long col, long row) {
  const TableState& s = client.state;
  thumbnail.Height = kThumbnailScale * s.hand.TileHeight[0];
  thumbnail.Width = kThumbnailScale * s.hand.TileWidth[0];
  thumbnail.Top = client.ui.Operation(0).Top - kThumbnailScale * thumbnail.Height * row;
  thumbnail.Left = base.Left + thumbnail.Width * col;
  thumbnail.Visible = true;
  thumbnail.BringToFront();
  thumbnail.Enabled = true;
}

void StartChoiceCountdown(TableCore& client) {
  Countdowns& c = client.state.countdown;
  c.CountdownSeconds = static_cast<int16_t>(IntDiv(c.TurnSeconds, 2));
  c.TurnCountdownOn = true;
  Control& number = client.ui.Number;
  number.Caption = std::to_string(c.CountdownSeconds);
  number.ForeColor = kColorGreen;
  client.ui.Time_Img.Visible = true;
  number.Visible = true;
  client.ui.Time_Img.BringToFront();
  number.BringToFront();
}

}  // namespace varlemo
