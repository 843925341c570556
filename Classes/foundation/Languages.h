#pragma once

#include <array>
#include <string>
#include <string_view>

// The positions are stored and are part of asset names, so they never change; "em" and "px" only hold a
// place.
inline constexpr std::array<std::string_view, 55> DeviceLanguageTable{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
constexpr int kEnglish = 13;

// The device's language; English if it is not in the table.
int DeviceLanguageIndex();
// The language picked in the popup, or else the device's.
int chosenLanguage();
void storeLanguageChoice(int language);
// Also refreshes LanguageID. Without a translation it gives the English text, or else the key.
std::string QelMultiLanguageString(const std::string& key);
