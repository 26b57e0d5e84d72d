#pragma once

namespace varlemo {

// Where the tile images stand in the wall, which picture shows a tile in each view and how
// big a tile is in each view: the geometry the table layout, the start-of-hand animations
// and the play operations share. A view is 0 own, 1 left, 2 opposite, 3 right (the seats by
// RelPos, and the four sides of the wall); view 4 is the own standing hand.

// The wall: four sides of twelve columns of three rows. A WallPos 0..143 is the index of the
// tile image that starts the hand at that place; it stands for one physical tile all hand.
constexpr int kWallColumns = 12;
constexpr int kWallRows = 3;
constexpr int kWallImagesPerSide = kWallColumns * kWallRows;
constexpr int kTileImages = 4 * kWallImagesPerSide;

constexpr long WallPos(long side, long column, long row) {
  return kWallImagesPerSide * side + kWallRows * column + row;
}
// The side and row of a WallPos (truncating division, as everywhere in the client).
constexpr long WallSideOf(long pos) {
  return pos / kWallImagesPerSide;
}
constexpr long WallRowOf(long pos) {
  return pos % kWallRows;
}

// Tile faces, the picture numbers 0..224: 36 per view for views 0..4, a suit index (0
// honours, 1 bamboo, 2 characters, 3 dots) times nine plus the rank less one, so that the
// honours (ranks 1..7) leave two places of their block to the standing and the lying back;
// from 180 the eight flowers, nine places per view.
constexpr int kFacesPerView = 36;
constexpr int kTileFaces = 225;
constexpr long kFirstFlowerFace = 180;

constexpr long TileFace(long view, long suitIndex, long rank) {
  return kFacesPerView * view + 9 * suitIndex + rank - 1;
}
constexpr long StandingBackFace(long view) {
  return kFacesPerView * view + 7;
}
constexpr long LyingBackFace(long view) {
  return kFacesPerView * view + 8;
}
constexpr long FlowerFace(long view, long flower) {
  return kFirstFlowerFace + 9 * view + flower - 1;
}

// The tile of each of the views 0..3 in design pixels, and how far each wall row of that
// side lies below the one before it (a wall tile turned face up is raised by as much).
struct ViewTile {
  int width, height, wallRowStep;
};
inline constexpr ViewTile kViewTiles[4] = {{36, 50, 22}, {48, 35, 20}, {30, 36, 16}, {48, 35, 20}};
// A tile of the own standing hand (view 4) in design pixels.
inline constexpr int kOwnStandingWidth = 48;
inline constexpr int kOwnStandingHeight = 78;

// Other sizes a tile takes in the views 0..3, in design pixels: standing in a hand (the own
// hand face up, the others' backs), lying in a meld, and lying in a hand turned face up at
// the end of a hand.
struct TileSize {
  int width, height;
};
inline constexpr TileSize kStandingTiles[4] = {
    {kOwnStandingWidth, kOwnStandingHeight}, {35, 66}, {36, 50}, {35, 66}};
inline constexpr TileSize kMeldTiles[4] = {{45, 60}, {45, 35}, {34, 40}, {45, 35}};
inline constexpr TileSize kRevealedTiles[4] = {{48, 60}, {45, 35}, {36, 39}, {45, 35}};

}  // namespace varlemo
