#pragma once

namespace varlemo::qt {

// What the page reader's end says besides its messages.
enum PageReaderStatus {
  kPageReaderDone = 0,         // the picture went out, or the table ended the conversation
  kPageReaderBadInput = 2,     // what came in was not the table's messages
  kPageReaderOutOfMemory = 3,  // an allocation failed
};

// The page reader: takes a page and then its images from `input` and answers on `output` with
// the addresses of the images and then the picture, or why not (page_pipe.h). One page a run.
// Needs a QGuiApplication.
int RunPageReader(int input, int output);

}  // namespace varlemo::qt
