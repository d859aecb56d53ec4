// Sets the variables that name the user's language for one test and puts the earlier ones back.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

namespace fb::test {

class ScopedLanguage {
public:
    // LANG set to `lang` (and LANGUAGE to `language` when given); LC_ALL and LC_MESSAGES unset.
    explicit ScopedLanguage(const char *lang, const char *language = nullptr) {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (qEnvironmentVariableIsSet(kNames[i]))
                old_[i] = qgetenv(kNames[i]);
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
        if (language)
            qputenv("LANGUAGE", language);
        else
            qunsetenv("LANGUAGE");
    }
    ~ScopedLanguage() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (old_[i])
                qputenv(kNames[i], *old_[i]);
            else
                qunsetenv(kNames[i]);
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

private:
    static constexpr std::array<const char *, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                        "LANG"};
    std::array<std::optional<QByteArray>, 4> old_;
};

} // namespace fb::test
