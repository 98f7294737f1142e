#pragma once
#include <string>
#include <vector>

namespace engine {

// Device facilities the game asks for: its language, opening a web address,
// keeping the screen awake. The window build uses SDL; headless records calls.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // Two-letter language code of the user ("pt", "en", "es", ...).
    virtual std::string deviceLanguage() const;
    virtual bool openUrl(const std::string& url) = 0;
    virtual void setKeepAwake(bool on) = 0;
    bool keepAwake() const { return keepAwake_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // The locale environment, read the same way with or without a window.
    static std::string languageFromEnvironment();

protected:
    bool keepAwake_ = false;
    std::vector<std::string> opened_;
};

class HeadlessServices : public PlatformServices {
public:
    bool openUrl(const std::string& url) override;
    void setKeepAwake(bool on) override { keepAwake_ = on; }
};

class SdlServices : public PlatformServices {
public:
    bool openUrl(const std::string& url) override;
    void setKeepAwake(bool on) override;
};

} // namespace engine
