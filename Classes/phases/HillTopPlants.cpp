/*
 * Fills the hill-top world with plants from tables of places. A Bed pairs a table with a scale and
 * a drawing order, and fill turns beds into the sprites of one batch. The firs are then sorted by
 * height and set swaying, while grass and flowers stay still and in table order. A batch is a
 * single node in the world, so the orders of its sprites count only among themselves.
 */
#include "Classes/phases/HillTopPlants.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"

#include <span>

namespace {

// The places are in the world's units, and follow the slopes of assets/pictures/phase7/panorama.svg.
constexpr Vec2 kSmallFirs[] = {
    {4327, 3958}, {4197, 3710}, {4037, 3916}, {3904, 3826}, {3770, 3684}, {3652, 3542}, {3518, 3439},
    {4081, 3516}, {3978, 3387}, {3874, 3245}, {3741, 3142}, {4037, 3142}, {3637, 2974}, {3385, 3271},
    {3252, 3129}, {3148, 2961}, {3207, 2780}, {3074, 2664}, {3207, 2522}, {2956, 2497}, {2807, 2393},
    {3074, 2355}, {3326, 2316}, {2674, 2251}, {2911, 2213}, {3207, 2161}, {3504, 2148}, {2511, 2148},
    {2363, 2019}, {3681, 2019}, {2215, 1864}, {2081, 1722}, {1963, 1568}, {5548, 2768}, {5696, 2806},
    {5874, 2768}, {5385, 2703}, {6111, 2484}, {6244, 2393}, {6052, 2264}, {6215, 2200}, {5933, 2161},
    {6348, 2084}, {6141, 1993}, {6318, 1903}, {6407, 1632}, {6244, 1568}, {6526, 1477}, {6318, 2677},
    {6111, 2639}, {6244, 2587}, {6407, 2561}, {6615, 2613}, {6807, 2561}, {7030, 2587}, {8393, 2600},
    {8570, 2561}, {8763, 2600}, {8956, 2535}, {9504, 2509}, {9652, 2432}, {9578, 2239}, {9222, 2161},
    {9726, 2084}, {1207, 2793}, {1356, 2664}, {1104, 2561}, {1296, 2484}, {1489, 2458}, {2096, 2239},
    {2244, 2316}, {1918, 1890}, {1800, 1684}, {7252, 1309}, {7400, 1245}, {8244, 1993}, {9874, 2342},
    {9993, 2148}, {837, 2664},  {615, 2535}};
// Sized like kSmallFirs but given order 2, so these are drawn in front of the order 1 firs, even
// of those that stand lower.
constexpr Vec2 kSmallFrontFirs[] = {{1045.916, 2325.648}, {5696, 2613}, {3370, 2019}, {6022, 1568}};
// The firs share one picture, and the scales in kWoods make the kinds. Here 1 by 1.5 draws it half
// as tall again.
constexpr Vec2 kTallFirs[] = {{1983.031, -16.77785},
                              {339.4887, 1177.721},
                              {1.63697, -50.5776},
                              {1267, 858},
                              {1593, 664},
                              {1059, 471},
                              {1356, 213},
                              {2393, 277},
                              {2763, 45},
                              {1800, 342},
                              {689, 922},
                              {467, 342},
                              {170, 729},
                              {9652, 600},
                              {9311, 342},
                              {9800, 213},
                              {9030, 19},
                              {9504, -20},
                              {10096, 471},
                              {6615, 406},
                              {7059, 277},
                              {7430, 213},
                              {6318, 45}};
constexpr Vec2 kTallFrontFirs[] = {{6909.05, 1072.731}};
// At 0.6 by 0.9 these have the proportions of the tall firs at 0.6 of their size.
constexpr Vec2 kSlimFirs[] = {{1207, 1374}, {1459, 1322}, {1696, 1245}, {1933, 1180}, {2170, 1103},
                              {911, 1309},  {615, 1400},  {2422, 1013}, {6348, 1013}, {6541, 1064},
                              {7207, 858},  {7400, 716},  {9281, 703},  {9874, 819},  {10141, 755}};
constexpr Vec2 kSlimTallFirs[] = {{1844, 922}, {2096, 832}, {2348, 729}, {2644, 613}, {1489, 1064},
                                  {837, 987},  {6244, 664}, {6496, 755}, {7148, 613}, {7622, 445},
                                  {9104, 471}, {9489, 755}, {2985, 277}, {7800, 84}};
constexpr Vec2 kWideFirs[] = {{6745.372, 1502.824}, {3578, 148}, {5726, 19},
                              {4096, 19},           {318, 1180}, {6837, 703}};
// These stand far outside the world.
constexpr Vec2 kStrayFirs[] = {{480400000.223, 3618000000.591}};
// Six firs on one spot: fill still makes a sprite for each, and they are sorted and set swaying
// with the rest.
constexpr Vec2 kSpareFirs[] = {{100000, 100000}, {100000, 100000}, {100000, 100000},
                               {100000, 100000}, {100000, 100000}, {100000, 100000}};
// Just below the summit.
constexpr Vec2 kBigTrees[] = {
    {3982.096, 2654.338}, {4215.464, 2655.697}, {5081.073, 2811.771}, {4458.541, 2978.484}};

// The table a tuft is listed in decides its size through kGrass: 1 here, then 0.5, 0.6, 0.7 and
// 0.8 for the tables below. Moving a place to another table resizes that tuft.
constexpr Vec2 kFullTufts[] = {
    {1017.803, 457.3073}, {1574.829, 717.2551}, {651.5222, 1070.956}, {465.179, 1539.518}, {2911, 535},
    {3118, 780},          {3504, 819},          {3652, 651},          {4156, 613},         {4244, 471},
    {3430, 471},          {5133, 858},          {5281, 961},          {5726, 922},         {5874, 729},
    {5430, 497},          {6096, 535},          {5059, 1064},         {4615, 987},         {5578, 1064},
    {4096, 1439},         {4467, 1309},         {4393, 1529},         {5356, 1245},        {4022, 1245},
    {3281, 1374},         {2985, 1309},         {2763, 1439},         {3207, 1180},        {3948, 1787},
    {4985, 1916},         {3207, 1697},         {3504, 1697}};
constexpr Vec2 kHalfTufts[] = {{4367, 3770}, {4557, 3790}, {4637, 3640}, {4727, 3590}, {4997, 3588},
                               {5167, 3585}, {4427, 3800}, {5397, 3592}, {4487, 3720}, {4327, 3810},
                               {4867, 3615}, {4347, 3680}, {4607, 3510}, {5007, 3480}};
constexpr Vec2 kSmallTufts[] = {{4615, 2922}};
constexpr Vec2 kMiddlingTufts[] = {{4318, 2793}, {4911, 2703}, {5252, 2871},
                                   {3874, 2858}, {4170, 2974}, {4467, 2639}};
constexpr Vec2 kLargeTufts[] = {{4393, 2200}, {5133, 2187}};

// Flowers are not sorted by height, so where two overlap the later entry is drawn in front.
constexpr Vec2 kFlowers[] = {
    {4540.648, 3115.728}, {4786.523, 2870.561}, {4068.642, 2743.729}, {4417, 3740}, {4512, 3778},
    {4607, 3662},         {4247, 3570},         {4787, 3578},         {5107, 3588}, {4867, 3490},
    {4967, 3540},         {4367, 3480},         {4467, 3520},         {4267, 3400}, {4687, 3480},
    {4659, 3103},         {4244, 2884},         {4881, 2780},         {4393, 2729}, {4733, 2974},
    {3918, 2974},         {3622, 2600},         {4689, 1890},         {4985, 1787}, {4096, 1955},
    {3726, 1761},         {4541, 1219},         {4170, 1503},         {5430, 1387}, {5578, 1245},
    {2985, 755},          {3578, 729},          {4096, 703},          {5207, 729},  {5726, 832},
    {6022, 755},          {4985, 884},          {3133, 497},          {5356, 574},  {6170, 445}};

struct Bed {
    // A view of the table, not a copy, so the table must outlive the bed. The tables here are
    // constants that last as long as the program.
    std::span<const Vec2> places;
    Vec2 scale;
    int order = 1;
};

constexpr Bed kWoods[] = {
    {kSmallFirs, {0.6, 0.6}},      {kSmallFrontFirs, {0.6, 0.6}, 2}, {kTallFirs, {1, 1.5}},
    {kTallFrontFirs, {1, 1.5}, 2}, {kSlimFirs, {0.6, 0.9}},          {kSlimTallFirs, {0.6, 1}},
    {kWideFirs, {1, 0.9}},         {kStrayFirs, {0.4, 0.4}},         {kSpareFirs, {1, 1}},
};

constexpr Bed kGrass[] = {
    {kFullTufts, {1, 1}},         {kHalfTufts, {0.5, 0.5}},  {kSmallTufts, {0.6, 0.6}},
    {kMiddlingTufts, {0.7, 0.7}}, {kLargeTufts, {0.8, 0.8}},
};

// On the hill's left edge, at right angles to the slope.
constexpr struct {
    Vec2 place;
    // In degrees clockwise, so 327.182 is the same as leaning 32.818 to the left.
    float rotation;
} kLeaningTufts[] = {{{2887.404, 2672.825}, 327.182F}, {{3025.641, 2844.634}, 330.997F}};

// The sprites belong to the batch; the returned list, in table order, only lets the caller arrange
// them further. A bed with no places adds nothing.
std::vector<Sprite*> fill(SpriteBatch* batch, std::span<const Bed> beds)
{
    std::vector<Sprite*> plants;
    for (const Bed& bed : beds)
        for (const Vec2 place : bed.places) {
            plants.push_back(batch->addSprite(fit(place), bed.order));
            // The scale is fitted like the place, so that plants keep their size relative to the
            // ground between them.
            plants.back()->setScale(fit(bed.scale));
        }
    return plants;
}

void sway(Sprite* tree, float footHeight)
{
    // Turning happens about the anchor, so putting it near the foot keeps the trunk planted while
    // the top swings. It also decides which point of the picture stands on the tree's place: 0.08
    // is 8% of the way up.
    tree->setAnchor({0.5F, footHeight});
    // Both angles are drawn once and then repeated: with 3 and 1.5 the tree swings between 3 and
    // -1.5 for good. Each turn takes 2 seconds whatever the angle, so the trees differ in reach
    // but keep the same time. Drawing this one first fixes the order of the two draws, which C++
    // leaves open between arguments.
    const float right = randomBetween(0, 5);
    tree->run(forever(rotateTo(2, right), rotateTo(2, -randomBetween(0, 5))));
}

void SetTree(Layer* world)
{
    // Order 20 puts the whole wood in front of the grass, flowers and big trees, which are at 1,
    // and behind the railing's near half and the tables, which HillTopWorld adds at 1000.
    SpriteBatch* treeBatch = world->addChild(SpriteBatch::create("ph7_tree.png"), 20);
    std::vector<Sprite*> trees = fill(treeBatch, kWoods);
    // The lower a tree stands, the nearer it is.
    std::ranges::stable_sort(trees, std::greater{}, &Sprite::y);
    for (Sprite* tree : trees) {
        // Setting the same order again moves a tree in front of its equals. Going from the highest
        // to the lowest, the fir at y = 3958 ends up behind the one at 3916, and order 2 still
        // beats order 1.
        tree->setZOrder(tree->zOrder());
        sway(tree, 0.08F);
    }
}

} // namespace

void HillTopPlants::plant(Layer* world)
{
    SetTree(world);

    SpriteBatch* grassBatch = world->addChild(SpriteBatch::create("grss_new_1.png"), 1);
    fill(grassBatch, kGrass);
    // Placed one by one, since a Bed has no rotation.
    for (const auto& [place, rotation] : kLeaningTufts) {
        Sprite* tuft = grassBatch->addSprite(fit(place), 1);
        tuft->setScale(fit(0.5F, 0.5F));
        tuft->setRotation(rotation);
    }
    // Added after the grass at the same order, so flowers are drawn over tufts.
    SpriteBatch* flowerBatch = world->addChild(SpriteBatch::create("flower_New_1.png"), 1);
    // The temporary array lives until fill returns, which is long enough because fill keeps no
    // reference to the beds.
    fill(flowerBatch, std::array{Bed{kFlowers, {1, 1}}});

    for (const Vec2 place : kBigTrees) {
        // These are nodes of the world itself, outside the wood's batch and its sorting. At order
        // 1 and added last, they cover grass and flowers but stay behind the firs. At 0.45 they
        // are drawn smaller than the small firs at 0.6.
        Sprite* tree = createSprite(world, "ph7_tree.png", fit(place), 1);
        tree->setScale(fit(0.45F, 0.45F));
        sway(tree, 0.1F);
    }
}
