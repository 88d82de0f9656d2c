// Makes a manual page from the README's usage section of a program:
//   tq7_manpage README.md NAME "TQ7 1.2.1.3" OUT
#include "ManPage.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: tq7_manpage README.md NAME SOURCE OUT\n";
        return 2;
    }
    // Opened in binary so line endings reach the parser unchanged.
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream markdown;
    markdown << in.rdbuf();
    ManPageHeading heading;
    const auto section = FindUsageSection(markdown.str(), argv[2], heading);
    // An unreadable file leaves `in` failed and is reported the same way as a missing section.
    if (!in || !section) {
        std::cerr << "tq7_manpage: " << argv[1] << ": no usage section \"## " << argv[2] << "(...)\"\n";
        return 1;
    }
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out << MarkdownToMan(*section, heading, argv[3]);
    // Closed before the check so that a failing final flush also counts as a write error.
    out.close();
    if (!out) {
        std::cerr << "tq7_manpage: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
