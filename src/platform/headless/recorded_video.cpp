/*
 * Implements the fake video component. Each call appends a readable line to calls and then mimics
 * the real component where state matters. Channel numbers are 1-based and go with the current
 * count to CheckVideoChannel before the three-slot array is indexed. The Raise methods are the
 * script side: they update state first and then call the handler in events, if one is set.
 */
#include "platform/headless/recorded_video.h"

#include "platform/controls.h"

namespace varlemo::headless {
namespace {

std::string Flag(bool on) {
  return on ? "true" : "false";
}

// A control with an index shows it in parentheses, as vshow1(3); a negative index leaves just the
// name.
std::string NameOf(const Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")"
                              : control.Name();
}

// Frames appear by size only, for example "(54 bytes)", so call lines stay short and comparable.
std::string Bytes(const VideoFrame& frame) {
  return "(" + std::to_string(frame.size()) + " bytes)";
}

}  // namespace

RecordedVideo::Channel& RecordedVideo::At(int16_t channel) {
  CheckVideoChannel(channel, channelCount_);
  // Channel 1 is slot 0, so with a count of 3 the channels 1 to 3 map to slots 0 to 2.
  return channels_[static_cast<size_t>(channel - 1)];
}

const RecordedVideo::Channel& RecordedVideo::At(int16_t channel) const {
  CheckVideoChannel(channel, channelCount_);
  return channels_[static_cast<size_t>(channel - 1)];
}

void RecordedVideo::SetRelayHost(const std::string& host) {
  calls.push_back("RelayHost = " + host);
}

void RecordedVideo::SetRelayPort(int32_t port) {
  calls.push_back("RelayPort = " + std::to_string(port));
}

void RecordedVideo::SetChannelCount(int16_t channels) {
  // The call is recorded before the check, so even a rejected count shows in calls; channelCount_
  // changes only after the check.
  calls.push_back("ChannelCount = " + std::to_string(channels));
  CheckVideoChannelCount(channels);
  channelCount_ = channels;
}

void RecordedVideo::Login(const std::string& userName) {
  calls.push_back("Login " + userName);
}

void RecordedVideo::Logout() {
  calls.push_back("Logout");
}

std::string RecordedVideo::UserID(int16_t channel) const {
  return At(channel).user;
}

int16_t RecordedVideo::ChannelState(int16_t channel) const {
  return At(channel).state;
}

void RecordedVideo::RequestVideo(int16_t channel, const std::string& userName) {
  calls.push_back("RequestVideo " + std::to_string(channel) + " " + userName);
  Channel& c = At(channel);
  // Only a free channel takes the request. A busy one keeps its state and user, though the call is
  // still recorded.
  if (c.state == kVideoChannelFree) c = {kVideoChannelRequesting, userName};
}

void RecordedVideo::CloseChannel(int16_t channel) {
  calls.push_back("CloseChannel " + std::to_string(channel));
  // Resets the state to free and clears the user.
  At(channel) = {};
}

void RecordedVideo::SendCaptureInfo(int16_t channel, const std::string& info) {
  calls.push_back("SendCaptureInfo " + std::to_string(channel) + " " + info);
  // Called only for the channel check; its result is unused.
  At(channel);
}

void RecordedVideo::SendCaptureMode(int16_t channel, int16_t mode) {
  calls.push_back("SendCaptureMode " + std::to_string(channel) + " " + std::to_string(mode));
  At(channel);
}

void RecordedVideo::SendFrame(int16_t channel, const VideoFrame& frame) {
  calls.push_back("SendFrame " + std::to_string(channel) + " " + Bytes(frame));
  At(channel);
  sentFrames.emplace_back(channel, frame);
}

void RecordedVideo::Initialize(Control& host) {
  calls.push_back("Initialize " + NameOf(host));
  // Remembered so that RaiseFrameCaptured can put captured frames on this control.
  cameraHost = &host;
}

void RecordedVideo::SetCaptureSwitchA(bool on) {
  calls.push_back("CaptureSwitchA = " + Flag(on));
}

void RecordedVideo::SetCaptureSwitchB(bool on) {
  calls.push_back("CaptureSwitchB = " + Flag(on));
}

void RecordedVideo::SetCaptureSwitchC(bool on) {
  calls.push_back("CaptureSwitchC = " + Flag(on));
}

void RecordedVideo::SetCaptureMode(int16_t mode) {
  calls.push_back("CaptureMode = " + std::to_string(mode));
  captureMode_ = mode;
}

int16_t RecordedVideo::StartCapture() {
  calls.push_back("StartCapture");
  return startCaptureResult;
}

void RecordedVideo::StopCapture() {
  calls.push_back("StopCapture");
}

void RecordedVideo::Close() {
  calls.push_back("Close");
}

void RecordedVideo::ShowFrame(Control& view, const VideoFrame& frame) {
  calls.push_back("ShowFrame " + NameOf(view) + " " + Bytes(frame));
  PutFrameOnView(view, frame);
}

void RecordedVideo::SetViewSwitchA(Control& view, bool on) {
  calls.push_back("ViewSwitchA " + NameOf(view) + " = " + Flag(on));
}

void RecordedVideo::SetViewSwitchB(Control& view, bool on) {
  calls.push_back("ViewSwitchB " + NameOf(view) + " = " + Flag(on));
}

void RecordedVideo::SetChannel(int16_t channel, int16_t state, const std::string& userId) {
  // Script only: nothing is added to calls.
  At(channel) = {state, userId};
}

void RecordedVideo::RaiseStateChange(int16_t state) {
  if (events.StateChange) events.StateChange(state);
}

void RecordedVideo::RaiseChannelStateChange(int16_t channel, int16_t state) {
  // The state is set before the handler runs, so a handler reading ChannelState sees the new
  // value; going free also drops the user.
  At(channel).state = state;
  if (state == kVideoChannelFree) At(channel).user.clear();
  if (events.ChannelStateChange) events.ChannelStateChange(channel, state);
}

void RecordedVideo::RaiseFrameReceived(int16_t channel, const VideoFrame& frame) {
  if (events.FrameReceived) events.FrameReceived(channel, frame);
}

void RecordedVideo::RaiseFrameCaptured(const VideoFrame& frame) {
  // The host view is updated before the handler runs, so the handler already finds the frame
  // there.
  if (cameraHost) PutFrameOnView(*cameraHost, frame);
  if (events.FrameCaptured) events.FrameCaptured(frame);
}

}  // namespace varlemo::headless
