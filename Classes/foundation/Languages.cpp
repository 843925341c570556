/*
 * Settles the language as a position in DeviceLanguageTable and looks texts up by it. A stored
 * choice goes before the device's language, and English stands in where either the language or a
 * translation is not found.
 */
#include "Classes/foundation/Languages.h"

#include "Classes/foundation/SharedState.h"
#include "engine/store/Plist.h"

namespace {

constexpr const char* kHasChoice = "IsLocalAppLanguage";
constexpr const char* kChoice = "MyMultiLanguageID";

} // namespace

int DeviceLanguageIndex()
{
    const auto* found = std::ranges::find(DeviceLanguageTable, host().languageCode());
    return found == DeviceLanguageTable.end() ? kEnglish
                                              : static_cast<int>(found - DeviceLanguageTable.begin());
}

int chosenLanguage()
{
    // -1 stands for no choice. A stored number outside the table, such as 55, is treated the same
    // way.
    const int choice = store().getBool(kHasChoice) ? store().getInt(kChoice, -1) : -1;
    return choice >= 0 && choice < std::ssize(DeviceLanguageTable) ? choice : DeviceLanguageIndex();
}

void storeLanguageChoice(int language)
{
    // The number is written before the flag, so a first choice that is cut short is not taken as
    // made.
    store().setInt(kChoice, language);
    store().setBool(kHasChoice, true);
}

std::string QelMultiLanguageString(const std::string& key)
{
    LanguageID = chosenLanguage();
    const auto table = loadPlist("MultiLanguage.plist");
    if (const Plist* row = table ? table->find(key) : nullptr) {
        for (const int language : {LanguageID, kEnglish}) {
            // A row may be shorter than the table or have an empty cell, and both lead on to
            // English.
            if (language < std::ssize(row->items) && !row->items[language].text.empty())
                return row->items[language].text;
        }
    }
    return key;
}
