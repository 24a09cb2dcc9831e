// Every picture README.md and docs/*.md show is in the repository (scripts/docs_shots.sh makes them).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The target stays as the page writes it, relative to the page's own folder.
struct PictureLink {
    std::string page;  // relative to the source root
    std::string target;
};

// Markdown images "![text](target)" and HTML "<img src="target">".
std::vector<PictureLink> PictureLinks(const fs::path& page, const fs::path& root) {
    // A page that cannot be opened reads as empty text and yields no links.
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Group 1 holds a Markdown target and stops at a space, so a title after it is dropped; group
    // 2 holds an HTML src. The "re" delimiter is needed because the pattern itself contains )" and
    // would end a plain raw string.
    static const std::regex kImage(R"re(!\[[^\]]*\]\(([^)\s]+)[^)]*\)|<img[^>]*src="([^"]+)")re");
    std::vector<PictureLink> links;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kImage); it != std::sregex_iterator(); ++it)
        links.push_back({fs::relative(page, root).string(), (*it)[1].matched ? (*it)[1] : (*it)[2]});
    return links;
}

TEST(DocPictures, EveryPictureTheReadmeAndDocsLinkExists) {
    const fs::path root = GS_SOURCE_DIR;
    std::vector<fs::path> pages = {root / "README.md"};
    // Only pages directly in docs are read, not those in its subfolders.
    for (const auto& entry : fs::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") pages.push_back(entry.path());
    std::vector<PictureLink> links;
    for (const fs::path& page : pages)
        for (PictureLink& link : PictureLinks(page, root)) links.push_back(std::move(link));
    // With no links the loop below would pass without checking a single picture.
    ASSERT_FALSE(links.empty()) << "no pictures found: the link pattern no longer matches the pages";
    for (const PictureLink& link : links) {
        if (link.target.find("://") != std::string::npos) {
            ADD_FAILURE() << link.page << " shows a picture from the web: " << link.target;
            continue;
        }
        // A target "img/a.png" in docs/courses.md is looked up as docs/img/a.png under the root,
        // while README.md's targets start at the root itself.
        const fs::path file = (root / link.page).parent_path() / link.target;
        EXPECT_TRUE(fs::is_regular_file(file))
            << link.page << " shows " << link.target << ", which is missing";
    }
}

TEST(DocPictures, TheLinkPatternFindsBothKinds) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("gs_doc_links_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the page is fully written before
    // it is read.
    std::ofstream(dir / "page.md") << "Text ![a chart](docs/a.png \"title\") and a [link](b.md)\n"
                                   << "<img alt=\"x\" src=\"docs/c.png\">\n";
    const std::vector<PictureLink> links = PictureLinks(dir / "page.md", dir);
    // Removed before the checks, because a failing ASSERT_EQ leaves the test at once.
    fs::remove_all(dir);
    // The plain link to b.md lacks the "!" and must not count as a third.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].target, "docs/a.png");
    EXPECT_EQ(links[1].target, "docs/c.png");
}

}  // namespace
