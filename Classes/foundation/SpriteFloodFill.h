#pragma once

#include "Classes/foundation/SharedState.h"
#include "Classes/foundation/Texture2DMutable.h"

// A colouring-book page in the middle of the screen: a drag paints with the brush and a tap fills a closed
// area. The dark lines of the picture are never painted over. No scene uses it yet.
class SpriteFloodFill : public Layer {
public:
    enum class Paint { Plain, Rainbow, Eraser };

    static SpriteFloodFill* create(const std::string& file);
    SpriteFloodFill(const std::string& name, Image lineArt);

    void setPaint(Paint paint) { paint_ = paint; }
    void setPaintColour(Colour colour) { colour_ = colour; }
    // From 1 to 10.
    void setBrushSize(int size);
    void replaceColour(Colour from, Colour to);
    void clear();
    const Texture2DMutable& canvas() const { return *canvas_; }

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    struct Pixel {
        int x;
        int y;
    };
    struct Range {
        int row;
        int first;
        int last;
    };

    void setMultiColor();
    void Get_BrushData(float scale);
    Pixel pixelUnder(const Touch& touch) const;
    bool isPaintable(int x, int y) const;
    Colour nextColour();
    void stamp(Pixel centre);
    void fill(Pixel start);
    void endStroke();
    void recolour(const std::function<Colour(int x, int y)>& colourAt);

    Image original_;
    std::shared_ptr<Texture2DMutable> canvas_;
    Sprite* page_ = nullptr;
    std::vector<Pixel> brush_; // offsets from its centre
    std::vector<Colour> rainbow_;
    std::size_t rainbowIndex_ = 0;
    Paint paint_ = Paint::Plain;
    Colour colour_{232, 86, 74};
    Pixel last_{};
    int strokeSteps_ = 0;
    SoundId strokeSound_ = 0;
};
