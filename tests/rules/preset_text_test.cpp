// Presets as text: what a line of the settings store reads as, and what a field may hold.
#include <gtest/gtest.h>

#include "rules/presets.h"

namespace {

TEST(PresetText, LinesReadAsNameDescriptionAndOptions) {
    // Both line endings are accepted. Missing fields at the end stay empty, so a line without a
    // bar is just a name, and a line starting with a bar is kept without one.
    const std::vector<Preset> presets =
        ParsePresets("Modern|100p, JOD|Pass:3,JD:Y\r\n\nNoDesc\nTwo|Only a description\n|No name|G:50");
    ASSERT_EQ(presets.size(), 4u) << "the empty line is skipped";
    struct Expected {
        const char* name;
        const char* desc;
        const char* opts;
    };
    const Expected kExpected[] = {
        {"Modern", "100p, JOD", "Pass:3,JD:Y"},
        {"NoDesc", "", ""},
        {"Two", "Only a description", ""},
        {"", "No name", "G:50"},
    };
    for (size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].name, kExpected[i].name) << i;
        EXPECT_EQ(presets[i].desc, kExpected[i].desc) << i;
        EXPECT_EQ(presets[i].opts, kExpected[i].opts) << i;
    }
}

TEST(PresetText, AFieldCannotStartAnotherFieldOrPreset) {
    // A bar would open a new field, so it becomes a comma; line breaks would open a new preset, so
    // they are dropped.
    EXPECT_EQ(CleanPresetField("a|b\r\nc", false), "a,bc");
    // The flag additionally removes blanks and backquotes.
    EXPECT_EQ(CleanPresetField("My `Rules` 2", true), "MyRules2");
    EXPECT_EQ(CleanPresetField("My `Rules` 2", false), "My `Rules` 2");
}

}  // namespace
