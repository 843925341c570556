#pragma once

// The game's calls into the host, despite the name. One that the host lacks does nothing.
class demoClass {
public:
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    // Tells the host whether the title screen is showing, which allows its popup.
    static void QELPromotion_ShowHomeScreenPopup(bool onTitle);
    static void My_LanguageCodeIs(int languageId);
    // For kSharedPicture, which the caller has saved in the writable folder.
    static void Open_Share_Sheet();
    static void ShowFullScreenAd();
    // The game does not close by itself: what the back key does on the title screen is up to the host.
    static void backKeyOnTitle();

    static constexpr const char* kSharedPicture = "Image_Save.png";
};
