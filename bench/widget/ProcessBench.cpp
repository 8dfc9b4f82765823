// `Dewdrop timeline --kind lockScreenRectangularWidget --render FILE` as a whole
// process (start, fetch over pinned TLS, layout, render, PNG) side by side
// with curl fetching the same URL from the same loopback HTTPS server with the
// same trust anchor, in alternating order. Prints the median wall times, the
// median ratio of the pairs and the peak RSS of both.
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

    const std::vector<std::string> widget{
        extension->executable().string(), "timeline", "--kind",
        "lockScreenRectangularWidget",    "--render", (extension->root() / "widget.png").string()};
    const auto curl = bench::curlFetch(extension->anchorsFile(), extension->token(), extension->url());

    std::printf("TLS to %s\n", extension->url().c_str());
    return bench::compareSideBySide("Dewdrop timeline --render", widget, curl, pairs);
}
