// Every fault of a scene is reported with its file and object path, as an
// error trace line, and the scene does not start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader_types.h"
#include "platform/loader/scene_library.h"
#include "scene_dir.h"

namespace {

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::SceneDir;

// Stored templates every case may place.
void writeTemplates(const SceneDir& dir) {
    // Panel carries no component and Next carries the one LoaderLamp. The override cases below
    // depend on this: "Panel/Nxt" finds no object, "Panel" finds an object without a lamp, and
    // "Panel/Next" reaches the lamp itself.
    dir.write("templates/Ui/EndScreen.json", R"({"name": "EndScreen", "children": [
        {"name": "Panel", "children": [{"name": "Next", "components": [{"type": "LoaderLamp"}]}]}]})");
    // The target starts with the template's own root name but leads to no child, so the template
    // is faulty wherever it is used. The fault names this file, while the object path follows the
    // place: "Bad" when checked alone, "Holder/Placed" when a scene places it.
    dir.write("templates/Bad.json",
              R"({"name": "Bad", "components": [{"type": "LoaderLamp", "target": "Bad/Gone"}]})");
    // The child entry has no "name" and takes the template's, which is why the fault path reads
    // "Loop/Loop".
    dir.write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
}

// One faulty input and the single line it must produce. The struct holds bare pointers and owns no
// text, so whatever they point to has to live until the tests have run.
struct FaultCase {
    const char* what;
    const char* text;  // an entry of the "objects" list, or the whole file
    const char* fault; // the fault line expected, whole
    // When false, the text is wrapped in an "objects" list before it is written. Cases whose text
    // is already a complete file, such as the results of sceneWith, must set it to true.
    bool wholeFile = false;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FaultCase. It makes a failing case print its short name instead of the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

// Two objects every case can refer to: Canvas and Canvas/Play.
std::string sceneWith(const std::string& play) {
    // The argument is spliced in unescaped as the content of Play's "components" list, so it must
    // be valid JSON for zero or more entries. The tail closes, in order, the components, Play, the
    // children, Canvas, the objects list and the file.
    return R"({"objects": [{"name": "Canvas", "children": [{"name": "Play", "components": [)" + play +
           "]}]}]}";
}

// Gives each case its own directory with a build list, a catalogue and templates that can be used.
// Main.json is left to the test body, since it differs per case.
class SceneFaultTest : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        testing_support::registerLoaderTestTypes();
        // "Balls" is the one layer name defined here, so the misspelt "Bals" in the UnknownLayer
        // case has nothing to match.
        dir.write("build.json", R"({"scenes": ["Main"], "layers": {"Balls": 8}})");
        // The catalogue must stay free of faults and must not define "Boop", which the
        // MissingAsset case looks for.
        dir.write("assets.json", R"({"tones": {"Beep": {"length": 0.5}}})");
        writeTemplates(dir);
    }
    SceneDir dir;
};

TEST_P(SceneFaultTest, IsReportedAndTheSceneDoesNotStart) {
    const FaultCase& c = GetParam();
    // For example, the entry {"template": "Loop"} is written as {"objects": [{"template":
    // "Loop"}]}.
    dir.write("Main.json",
              c.wholeFile ? std::string(c.text) : R"({"objects": [)" + std::string(c.text) + "]}");
    Engine engine;
    // An active scene with a known name has to exist first; the check after the failed load shows
    // that it was not replaced.
    engine.newScene("Before");
    auto owned = std::make_unique<SceneLibrary>(dir.path());
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards. The
    // engine then owns the library, so the pointer is good only while the engine lives.
    SceneLibrary* library = owned.get();
    engine.setSceneSource(std::move(owned));

    EXPECT_FALSE(engine.loadSceneNow("Main"));
    EXPECT_EQ(engine.activeScene().name(), "Before");
    // A successful load leaves a "scene" line in the trace, so its absence shows that the scene
    // never started.
    EXPECT_FALSE(engine.trace().has("scene"));
    // ElementsAre with one element demands exactly one fault with exactly this text. A follow-on
    // fault caused by the first one would fail the case too.
    EXPECT_THAT(library->lastFaults(), ElementsAre(c.fault));
    // The same line must reach the trace as an error once, not once per stage of loading.
    EXPECT_EQ(engine.trace().count("error", c.fault), 1u);
}

// These texts are built at run time, so they are kept in named constants: the cases store only
// their c_str() pointers, and a temporary string would leave them dangling.
const std::string kPlayUnknownType = sceneWith(R"({"type": "Buton"})");
const std::string kPlayUnknownField = sceneWith(R"({"type": "LoaderLamp", "labl": "x"})");
const std::string kPlayWrongValue = sceneWith(R"({"type": "LoaderLamp", "count": "three"})");
// Canvas exists and Nope does not, so the path fails at its second step.
const std::string kPlayMissingPath = sceneWith(R"({"type": "LoaderLamp", "target": "Canvas/Nope"})");
// Here the path does resolve, but Canvas has no components, so the fault concerns the component
// type and not the path.
const std::string kPlayWrongComponent = sceneWith(R"({"type": "LoaderLamp", "partner": "Canvas"})");
const std::string kPlayMissingAsset = sceneWith(R"({"type": "LoaderLamp", "tone": "Boop"})");
// Two numbers fill indices 0 and 1. Reading the third one fails, hence "array index 2" in the
// expected line.
const std::string kPlayBadVector = sceneWith(R"({"type": "LoaderLamp", "offset": [1, 2]})");
const std::string kPlayBadEnabled = sceneWith(R"({"type": "LoaderLamp", "enabled": "no"})");
// Written with an exponent, the value is read as a fraction and not as an integer;
// kPlayCountPastInt covers the integer form. Both must be refused by the range check rather than
// converted.
const std::string kPlayHugeCount = sceneWith(R"({"type": "LoaderLamp", "count": 1e300})");
// The valid "items" beside the misspelt key shows that one good key does not excuse an unknown
// one.
const std::string kPlayRecordUnknownKey =
    sceneWith(R"({"type": "LoaderLamp", "shelves": [{"items": [], "itmes": ["Canvas"]}]})");
// The record is a list where an object is needed, although the outer "shelves" list is well
// formed.
const std::string kPlayRecordNotAnObject = sceneWith(R"({"type": "LoaderLamp", "shelves": [["Canvas"]]})");
// References inside records are resolved like those of plain fields, but the fault names the field
// "shelves" and not the key "items".
const std::string kPlayRecordMissingPath =
    sceneWith(R"({"type": "LoaderLamp", "shelves": [{"items": ["Canvas/Nope"]}]})");
// One more than 2147483647, the largest 32-bit signed integer.
const std::string kPlayCountPastInt = sceneWith(R"({"type": "LoaderLamp", "count": 2147483648})");

// The lambda turns each "what" into part of a test name, so it must be unique and made of letters
// and digits. Some inputs sit just past a limit: a 3 by 2 grid has 6 cells for a count of 7, and
// 4294967296 would become layer 0 if cut to 32 bits. In the nested repeat, "R 0" and its 100000
// children already make 100001 objects, so the fault falls in the first outer copy. Faults in a
// repeat's own settings keep "{i}" unexpanded in the path.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneFaultTest,
    ::testing::Values(
        FaultCase{"UnknownType", kPlayUnknownType.c_str(),
                  "scenes/Main.json: Canvas/Play: unknown component type \"Buton\"", true},
        FaultCase{"UnknownField", kPlayUnknownField.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp: no field \"labl\"", true},
        FaultCase{"WrongValueType", kPlayWrongValue.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.count: type must be number, but is string",
                  true},
        FaultCase{"MissingPath", kPlayMissingPath.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.target: no object at path \"Canvas/Nope\"",
                  true},
        FaultCase{"PathWithoutComponent", kPlayWrongComponent.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.partner: object \"Canvas\" has no component of "
                  "the field's type",
                  true},
        FaultCase{
            "MissingAsset", kPlayMissingAsset.c_str(),
            "scenes/Main.json: Canvas/Play: LoaderLamp.tone: no asset named \"Boop\" of the field's kind",
            true},
        FaultCase{"ShortVector", kPlayBadVector.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.offset: array index 2 is out of range", true},
        FaultCase{"EnabledNotBoolean", kPlayBadEnabled.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp: \"enabled\" is true or false", true},
        FaultCase{"RecordUnknownKey", kPlayRecordUnknownKey.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.shelves: no key \"itmes\" in a record of "
                  "\"items\", \"size\"",
                  true},
        FaultCase{"RecordNotAnObject", kPlayRecordNotAnObject.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.shelves: a record is an object of \"items\", "
                  "\"size\"",
                  true},
        FaultCase{"RecordMissingPath", kPlayRecordMissingPath.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.shelves: no object at path \"Canvas/Nope\"",
                  true},
        FaultCase{"MissingTemplate", R"({"template": "Ui/Nope", "name": "UiCanvas"})",
                  "scenes/Main.json: UiCanvas: no template \"Ui/Nope\""},
        FaultCase{"BadJson", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
                  "scenes/Main.json: bad JSON: parse error at line 3, column 18: syntax error while parsing "
                  "object key - unexpected '}'; expected string literal",
                  true},
        FaultCase{"UnknownLayer", R"({"name": "A", "layer": "Bals"})",
                  "scenes/Main.json: A: no layer named \"Bals\" in build.json"},
        FaultCase{"LayerPastTheIntegers", R"({"name": "A", "layer": 4294967296})",
                  "scenes/Main.json: A: \"layer\" is a number from 0 to 31 or a layer name"},
        FaultCase{"UnknownObjectKey", R"({"name": "A", "positon": [0, 0, 0]})",
                  "scenes/Main.json: A: unknown key \"positon\""},
        FaultCase{"BadPosition", R"({"name": "A", "position": [0, "up", 0]})",
                  "scenes/Main.json: A: \"position\" is [x, y, z]"},
        FaultCase{"NamelessObject", R"({"name": "A", "children": [{"tag": "x"}]})",
                  "scenes/Main.json: A: an object entry needs a \"name\" text"},
        FaultCase{
            "OverridePathMissing",
            R"({"template": "Ui/EndScreen", "name": "UiCanvas", "set": {"Panel/Nxt": {"LoaderLamp": {}}}})",
            "scenes/Main.json: UiCanvas: set: no object \"Panel/Nxt\" in template \"Ui/EndScreen\""},
        FaultCase{"OverrideComponentMissing",
                  R"({"template": "Ui/EndScreen", "name": "UiCanvas", "set": {"Panel": {"LoaderLamp": {}}}})",
                  "scenes/Main.json: UiCanvas/Panel: set: no LoaderLamp on this object"},
        FaultCase{"OverrideFieldUnknown",
                  R"({"template": "Ui/EndScreen", "name": "UiCanvas",
                      "set": {"Panel/Next": {"LoaderLamp": {"labl": "x"}}}})",
                  "scenes/Main.json: UiCanvas/Panel/Next: LoaderLamp: no field \"labl\""},
        FaultCase{"OverrideReferenceMissing",
                  R"({"template": "Ui/EndScreen", "name": "UiCanvas",
                      "set": {"Panel/Next": {"LoaderLamp": {"target": "EndScreen/Panel"}}}})",
                  "scenes/Main.json: UiCanvas/Panel/Next: LoaderLamp.target: no object at path "
                  "\"EndScreen/Panel\""},
        FaultCase{
            "FaultInsideTemplate",
            R"({"name": "Holder", "children": [{"template": "Bad", "name": "Placed"}]})",
            "scenes/templates/Bad.json: Holder/Placed: LoaderLamp.target: no object at path \"Bad/Gone\""},
        FaultCase{"TemplatePlacesItself", R"({"template": "Loop"})",
                  "scenes/templates/Loop.json: Loop/Loop: template \"Loop\" places itself"},
        FaultCase{"TemplatePathLeavesTheFolder", R"({"template": "../Main", "name": "X"})",
                  "scenes/Main.json: X: bad template path \"../Main\""},
        FaultCase{"RepeatCount", R"({"repeat": {"count": -1}, "name": "K {i}"})",
                  "scenes/Main.json: K {i}: repeat: \"count\" is a whole number from 0 to 100000"},
        FaultCase{"RepeatGridTooSmall", R"({"repeat": {"count": 7, "grid": [3, 2]}, "name": "K"})",
                  "scenes/Main.json: K: repeat: the grid has fewer cells than \"count\""},
        FaultCase{"RepeatStepPerAxis",
                  R"({"repeat": {"count": 4, "grid": [2, 2], "step": [1, 0, 0]}, "name": "K"})",
                  "scenes/Main.json: K: repeat: \"step\" is one [x, y, z] per grid axis"},
        FaultCase{"WholeNumberPastTheFieldAsAFraction", kPlayHugeCount.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.count: 1e+300 is outside the range of the "
                  "field's whole numbers",
                  true},
        FaultCase{"WholeNumberPastTheField", kPlayCountPastInt.c_str(),
                  "scenes/Main.json: Canvas/Play: LoaderLamp.count: 2147483648 is outside the range of the "
                  "field's whole numbers",
                  true},
        FaultCase{"RepeatFirstPastTheNumbers",
                  R"({"repeat": {"count": 2, "first": 9223372036854775807}, "name": "K {i}"})",
                  "scenes/Main.json: K {i}: repeat: \"first\" is a whole number from -1000000000000000 to "
                  "1000000000000000"},
        FaultCase{"NestedRepeatsPastTheBound",
                  R"({"repeat": {"count": 100000}, "name": "R {i}",
                      "children": [{"repeat": {"count": 100000}, "name": "K"}]})",
                  "scenes/Main.json: R 0: more than 100000 objects in one scene or template (nested repeats "
                  "multiply)"},
        FaultCase{"NoObjectsList", R"({"object": []})",
                  "scenes/Main.json: a scene file is {\"objects\": [object entries]}", true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

// Uses the library directly instead of loading through the engine, with faults planted in the
// build list, the catalogue and the templates at once.
class SceneFaultsTogether : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::registerLoaderTestTypes();
        // "Ghost" is listed but no case writes Ghost.json, which gives checkAll a missing file to
        // report.
        dir.write("build.json", R"({"scenes": ["Main", "Ghost"]})");
        // "sounds" is not a known section, so the catalogue has one fault of its own, separate
        // from those of a scene.
        dir.write("assets.json", R"({"sounds": {}})");
        writeTemplates(dir);
    }
    SceneDir dir;
};

TEST_F(SceneFaultsTogether, EveryFaultOfASceneIsReportedNotJustTheFirst) {
    // In B the bad reference is written before the unknown field, yet the expected order is
    // reversed: references are resolved after the fields have been read.
    dir.write("Main.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}]},
        {"name": "B", "components": [{"type": "LoaderLamp", "target": "Gone", "labl": 1}]}]})");
    SceneLibrary library(dir.path());
    // The engine is not given the library, but its trace still receives the error lines of the
    // build.
    Engine engine;
    EXPECT_EQ(library.build(0), nullptr);
    // The catalogue's fault is absent from this list; it appears in the trace alone.
    EXPECT_THAT(library.lastFaults(),
                ElementsAre("scenes/Main.json: A: unknown component type \"Nope\"",
                            "scenes/Main.json: B: LoaderLamp: no field \"labl\"",
                            "scenes/Main.json: B: LoaderLamp.target: no object at path \"Gone\""));
    // The catalogue's fault is written once, at the first build.
    EXPECT_EQ(engine.trace().count("error", "unknown asset section \"sounds\""), 1u);
    library.build(0);
    EXPECT_EQ(engine.trace().count("error", "unknown asset section \"sounds\""), 1u);
}

TEST_F(SceneFaultsTogether, CheckAllReportsScenesTemplatesAndCatalogue) {
    // Main has no fault, so every line expected below comes from the catalogue, the missing scene
    // or the templates.
    dir.write("Main.json", R"({"objects": [{"name": "Fine"}]})");
    SceneLibrary library(dir.path());
    Engine engine;
    // The order is part of the check: catalogue, then scenes, then templates. Ui/EndScreen adds no
    // line.
    EXPECT_THAT(
        library.checkAll(),
        ElementsAre("scenes/assets.json: unknown asset section \"sounds\"", "scenes/Ghost.json: no such file",
                    "scenes/templates/Bad.json: Bad: LoaderLamp.target: no object at path \"Bad/Gone\"",
                    "scenes/templates/Loop.json: Loop/Loop: template \"Loop\" places itself"));
    // checkAll hands its faults back to the caller and writes none of them to the trace, unlike
    // build.
    EXPECT_FALSE(engine.trace().has("error"));
    // A faulty stored template is not handed out.
    EXPECT_EQ(library.loadTemplate("Bad"), nullptr);
    // The faults of other templates do not keep a good one from being handed out.
    EXPECT_NE(library.loadTemplate("Ui/EndScreen"), nullptr);
}

TEST(SceneBuildFile, FaultsOfTheBuildListAreReported) {
    SceneDir dir;
    dir.write("assets.json", "{}");
    struct Case {
        const char* text;
        const char* fault;
    };
    // 4294967304 is 2 to the power of 32 plus 8, so cut to 32 bits it would pass as layer 8. The
    // case holds only if the range is checked on the full number.
    for (const Case& c : {
             Case{"{\"scenes\": [\"A\",]}", "scenes/build.json: bad JSON: parse error at line 1"},
             Case{R"({"scenes": ["A", "A"]})", "scenes/build.json: scene \"A\" is listed twice"},
             Case{R"({"scenes": [], "layers": {"Balls": 40}})",
                  "scenes/build.json: layer \"Balls\" is not a number from 0 to 31"},
             Case{R"({"scenes": [], "layers": {"Balls": 4294967304}})",
                  "scenes/build.json: layer \"Balls\" is not a number from 0 to 31"},
             Case{R"({"scenes": [], "layer": {}})", "scenes/build.json: unknown key \"layer\""},
         }) {
        // Each round overwrites the file and then makes a new library, so nothing read in an
        // earlier round carries over.
        dir.write("build.json", c.text);
        SceneLibrary library(dir.path());
        EXPECT_THAT(library.checkAll(), Contains(HasSubstr(c.fault))) << c.text;
    }
}

} // namespace

TEST(SceneCatalogueFiles, AGamesOwnFileAddsItsAssetsAndANameDefinedTwiceIsAFault) {
    testing_support::registerLoaderTestTypes();
    SceneDir dir;
    dir.write("build.json", R"({"scenes": ["Main"]})");
    dir.write("assets.json", R"({"tones": {"CatalogueShared": {"length": 0.5}}})");
    // "CatalogueShared" repeats a name from assets.json. The fault is charged to this file and
    // points to the earlier definition.
    dir.write("assets/Beta.json",
              R"({"tones": {"CatalogueBeta": {"length": 2}, "CatalogueShared": {"length": 1}}})");
    dir.write("assets/Alpha.json", R"({"tones": {"CatalogueAlpha": {"length": 1.5}}})");
    dir.write("Main.json", R"({"objects": [{"name": "A"}]})");
    SceneLibrary library(dir.path());
    Engine engine;
    EXPECT_THAT(
        library.checkAll(),
        ElementsAre(
            "scenes/assets/Beta.json: tones/CatalogueShared is already defined in scenes/assets.json"));
    // Both names are looked up through the free function assets(), not through the library. Beta's
    // other tone is found although its file has a fault: the repeated name does not discard the
    // whole file.
    EXPECT_NE(assets().findAny("CatalogueAlpha"), nullptr);
    EXPECT_NE(assets().findAny("CatalogueBeta"), nullptr);
}
