// The annotated example course of docs/courses.md reads without a fault and passes the checker's hazard
// test, so the page never teaches a format the game refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "race/Course.h"
#include "race/CourseCheck.h"

namespace {

// The first ```json block of the page.
std::string FirstJsonBlock(const std::string& page) {
    const std::string open = "```json\n";
    const std::size_t start = page.find(open);
    if (start == std::string::npos) return {};
    const std::size_t end = page.find("```", start + open.size());
    return end == std::string::npos ? std::string()
                                    : page.substr(start + open.size(), end - start - open.size());
}

TEST(CourseDoc, TheExampleCourseReadsAndLeavesALaneFree) {
    std::ifstream in(std::string(GS_SOURCE_DIR) + "/docs/courses.md");
    std::stringstream page;
    page << in.rdbuf();
    const std::string example = FirstJsonBlock(page.str());
    ASSERT_FALSE(example.empty()) << "docs/courses.md has no ```json example";
    std::vector<std::string> faults;
    const std::optional<GenoSprint::Course> course =
        GenoSprint::ParseCourse(example, "docs/courses.md", faults);
    ASSERT_TRUE(course.has_value()) << (faults.empty() ? std::string() : faults[0]);
    GenoSprint::CheckHazards(*course, faults);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(course->sections.back().kind, GenoSprint::SectionKind::Finish);
}

}  // namespace
