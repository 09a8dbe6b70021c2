#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game asks of the device: `Single<Platform>()`. It remembers every request; only in a window are they
/// also carried out.
class Platform {
 public:
  /// How a window carries the requests out.
  struct Device {
    std::function<void(const std::string& text)> setClipboard;
    /// Empty when the page went to a browser; otherwise why it did not.
    std::function<std::string(const std::string& url)> openUrl;
    std::function<void(bool keepAwake)> setKeepAwake;
  };

  void Connect(Device device);

  /// The text last copied by the game.
  const std::string& clipboard() const { return mClipboard; }
  void setClipboard(std::string text);

  /// Shows a page in the browser: an http or https address, or an .html file by its path within the data folder.
  /// Anything else, and a page that no browser took, is refused with a line in the log. Returns whether it was opened.
  bool OpenPage(std::string_view address);
  /// The addresses opened so far; a shipped page as a file address.
  const std::vector<std::string>& openedPages() const { return mOpenedPages; }

  bool keepAwake() const { return mKeepAwake; }
  void setKeepAwake(bool keepAwake);

  std::string deviceModel = "Linux desktop";
  float dpi = 0;            ///< of the display; 0 when it is not known
  int targetFrameRate = 0;  ///< frames a second; 0 or less follows the display

 private:
  Device device;
  std::string mClipboard;
  std::vector<std::string> mOpenedPages;
  bool mKeepAwake = false;
};

}  // namespace engine
