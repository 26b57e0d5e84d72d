#pragma once

namespace varlemo::qt {

// The page reader: takes a page and then its images from `input` and answers on `output` with
// the addresses of the images and then the picture, or why not, and ends with its status
// (page_pipe.h). One page a run.
// Needs a QGuiApplication.
int RunPageReader(int input, int output);

}  // namespace varlemo::qt
