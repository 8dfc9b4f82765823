// `Dewdrop timeline --kind lockScreenRectangularWidget` as a whole process
// (start, fetch over pinned TLS, timeline), then the same with `--render FILE`
// (layout, drawing, PNG as well), each side by side with curl fetching the same
// URL from the same loopback HTTPS server with the same trust anchor, in
// alternating order. Prints the median wall times, the median ratio of the
// pairs and the peak RSS of both, for each.
//
//     widget_process_bench [pairs]      (default 30)

#include "BenchExtension.h"
#include "ProcessRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    auto extension = bench::BenchExtension::create();
    if (!extension)
        return 1;

    const std::vector<std::string> timeline{extension->executable().string(), "timeline", "--kind",
                                            "lockScreenRectangularWidget"};
    std::vector<std::string> rendered = timeline;
    rendered.insert(rendered.end(), {"--render", (extension->root() / "widget.png").string()});
    const auto curl = bench::curlFetch(extension->anchorsFile(), extension->token(), extension->url());

    std::printf("TLS to %s\n", extension->url().c_str());
    const int fetched = bench::compareSideBySide("Dewdrop timeline", timeline, curl, pairs);
    std::printf("\n");
    const int drawn = bench::compareSideBySide("Dewdrop timeline --render", rendered, curl, pairs);
    return fetched != 0 ? fetched : drawn;
}
