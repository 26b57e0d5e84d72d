#pragma once

namespace varlemo {

class TableCore;

// Starts the own camera over the own avatar, its picture `heightCut` pixels shorter than the
// avatar. When it runs, its view and the own video toolbar show; when there is no camera or
// it is in use, the status lines say so.
void StartOwnCamera(TableCore& client, double heightCut);

}  // namespace varlemo
