#pragma once

#include "Classes/foundation/SharedState.h"

// The wall behind the kitchen table, with its playthings: the picture list and the utensils on their hanger.
class Phase3_Kitchen {
public:
    explicit Phase3_Kitchen(Layer* scene);

    // The list waits above the screen until the packing starts.
    void lowerList();

    void fingerDown(Vec2 point);
    void fingerMoved(Vec2 point);
    void fingerUp();

private:
    // A picture of the list. It rises while a finger is over it.
    struct ListItem {
        Sprite* picture;
        Vec2 home;
        bool lifted = false;

        void setLifted(bool up);
    };

    Sprite* listPanel = nullptr;
    std::vector<ListItem> listItems;
    std::vector<Sprite*> hangerItems;
};
