/*
 * Checks how pictures are read, written and drawn from text. PNG and JPEG files are made in a
 * scratch folder and read back, whole or damaged. Pictures of text are judged by their size and by
 * where their ink lies, so no stored picture is needed to compare with.
 */
#include "engine/text/Text.h"
#include "tests/support/ScratchAssetsTest.h"

using namespace engine;

namespace {

class Images : public ScratchFolder, public testing::Test {
protected:
    // A JPEG file, orange above and blue below.
    std::string jpeg() const
    {
        // Needs Pillow in the system's own Python.
        const std::string command =
            "/usr/bin/python3 -c \"from PIL import Image;"
            "i = Image.new('RGB', (64, 48), (0, 0, 255)); i.paste((255, 128, 0), (0, 0, 64, 24));"
            "i.save('" +
            (folder / "photo.jpg").string() + "')\"";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(folder / "photo.jpg");
    }
};

TEST_F(Images, PngAndJpegAreReadFromTheTopWithStraightAlpha)
{
    // Two different rows show whether the picture is turned upside down, and the low alpha shows
    // premultiplying: 200 * 10 / 255 rounds to 8, which would come back as 204.
    const Image written{1, 2, {{200, 100, 50, 10}, {1, 2, 3, 255}}};
    ASSERT_TRUE(writePng(written, folder / "picture.png"));
    EXPECT_EQ(readImageSize(folder / "picture.png"), (Size{1, 2}));
    EXPECT_EQ(readImage(folder / "picture.png").pixels, written.pixels);
    // A folder that does not exist makes the call return false, not throw.
    EXPECT_FALSE(writePng(written, folder / "absent" / "picture.png"));

    jpeg();
    EXPECT_EQ(readImageSize(folder / "photo.jpg"), (Size{64, 48}));
    const Colour top = readImage(folder / "photo.jpg").at(5, 5);
    EXPECT_TRUE(top.r > 250 && std::abs(top.g - 128) < 5 && top.b < 5 && top.a == 255);
}

TEST_F(Images, DamagedAndAbsurdOnesAreRefused)
{
    // Well formed as a file; its width alone must get it refused.
    writePng({20000, 1, std::vector<Colour>(20000)}, folder / "wide.png");
    writePng(drawText("Pebble", "Arial Bold", 40), folder / "whole.png");
    const std::string png = readFile(folder / "whole.png");
    const std::string photo = jpeg();
    // Twenty bytes of a PNG end inside its header, just after the width. A JPEG short of its last
    // 30 bytes still holds nearly its whole picture and must be refused all the same.
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), png.substr(0, 20), png.substr(0, png.size() / 2),
          photo.substr(0, 20), photo.substr(0, photo.size() - 30), readFile(folder / "wide.png")}) {
        write("bad", bytes);
        EXPECT_THROW(readImage(folder / "bad"), AssetError) << bytes.size();
    }
    EXPECT_THROW(readImageSize(folder / "absent.png"), AssetError);
    EXPECT_THROW(readImageSize(folder), AssetError);
}

int inkBetween(const Image& image, int left, int right)
{
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = left; x < right; ++x)
            ink += image.at(x, y).a;
    return ink;
}

TEST(Text, IsShapedForItsScript)
{
    // A letter and a row of dots, which in Hebrew follow it on the left.
    for (const auto& [text, startsOnLeft] : {std::pair{"M...", true}, {"ם...", false}}) {
        const Image image = drawText(text, "Arial Bold", 40);
        // The letter has more ink than the three dots, so the fuller half tells on which side it
        // stands.
        const int middle = image.width / 2;
        EXPECT_EQ(inkBetween(image, 0, middle) > inkBetween(image, middle, image.width), startsOnLeft)
            << text;
    }
    // Arabic letters are narrower joined than kept apart.
    EXPECT_LT(drawText("سسس", "Marker Felt", 40).width, drawText("س\u200Cس\u200Cس", "Marker Felt", 40).width);
    // A Chinese letter is an em wide; the box that stands for a missing one is not.
    EXPECT_NEAR(drawText("小猫小猫", "Marker Felt", 40).width, 160, 6);
}

// Along a row through the middle of an "I": clear, outline, fill, outline, clear, with blended edges between.
TEST(Text, AnOutlineGoesRoundTheFillAndWidensThePicture)
{
    const TextStyle style{.fill = {255, 212, 71}, .outline = {91, 58, 54}, .outlineWidth = 0.05F};
    const Image plain = drawText("I", "Arial Bold", 100);
    const Image styled = drawText("I", "Arial Bold", 100, style);
    // The outline's width is a share of the font size: 0.05 * 100 is 5 pixels on each side.
    EXPECT_EQ(styled.width, plain.width + 2 * 5);
    EXPECT_EQ(styled.height, plain.height + 2 * 5);

    std::string runs;
    for (int x = 0; x < styled.width; ++x) {
        const Colour pixel = styled.at(x, styled.height / 2);
        // Blended pixels are marked '~' and skipped, and equal neighbours are run together, so the
        // row shrinks to one letter for each solid run.
        const char kind = pixel.a == 0 ? ' ' : pixel == style.fill ? 'F' : pixel == style.outline ? 'O' : '~';
        if (kind != '~' && (runs.empty() || runs.back() != kind))
            runs += kind;
    }
    EXPECT_EQ(runs, " OFO ");
}

TEST(Text, AnyTextGivesAPicture)
{
    // No text, bytes that are not UTF-8, and a line far wider than 4096 pixels, in a font that
    // does not exist.
    for (const std::string& text : {std::string(), std::string("\xFF\xFE"), std::string(5000, 'W')}) {
        const Image image = drawText(text, "No Such Font", 40);
        EXPECT_TRUE(image.width >= 1 && image.width <= 4096 && image.height >= 1);
    }
}

} // namespace
