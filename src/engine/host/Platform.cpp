/*
 * Passes the game's wishes to the device through callbacks that may each be absent. The clipboard
 * text, the keep-awake wish and the opened pages are also kept here, so they can be tracked
 * without a device.
 */
#include "engine/host/Platform.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsWebAddress(std::string_view address) {
  const auto hasScheme = [address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

std::string FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  // Works byte by byte, and unsigned so that bytes above 0x7f format properly: a space becomes %20
  // and é becomes %C3%A9.
  for (unsigned char letter : std::filesystem::absolute(file).string()) {
    const bool isPlain = std::isalnum(letter) || std::string_view("/-_.").find(char(letter)) != std::string_view::npos;
    address += isPlain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
  }
  return address;
}

std::optional<std::string> Resolve(std::string_view address) {
  if (IsWebAddress(address)) return std::string(address);
  // Anything but a web address must end in .html and be found among the resources, or it is not
  // opened.
  const auto shipped = address.ends_with(".html") ? LocateResource(address) : std::nullopt;
  return shipped ? std::optional(FileAddress(*shipped)) : std::nullopt;
}

}  // namespace

void Platform::Connect(Device connected) {
  device = std::move(connected);
  // Hands over a wish that was made before the device was there.
  setKeepAwake(mKeepAwake);
}

void Platform::setClipboard(std::string text) {
  mClipboard = std::move(text);
  if (device.setClipboard) device.setClipboard(mClipboard);
}

bool Platform::OpenPage(std::string_view address) {
  const std::optional<std::string> url = Resolve(address);
  // An empty string means success, so without an openUrl callback a resolved page still counts as
  // opened.
  const std::string failure = url && device.openUrl ? device.openUrl(*url) : "";
  if (!url || !failure.empty()) {
    LogNotice(fmt::format("cannot open the page \"{}\"{}", address, failure.empty() ? "" : ": " + failure));
    return false;
  }
  mOpenedPages.push_back(*url);
  return true;
}

void Platform::setKeepAwake(bool keepAwake) {
  mKeepAwake = keepAwake;
  if (device.setKeepAwake) device.setKeepAwake(keepAwake);
}

}  // namespace engine
