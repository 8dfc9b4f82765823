// Interface files: the bytes become a nib in a bundle, which is instantiated.
#include "platform/foundation/files/Bundle.h"
#include "platform/ui/controls/nib/Nib.h"

#include <cstdlib>
#include <fstream>

namespace {

// Built once per process: mkdtemp fills the XXXXXX in place, and a failure aborts, since no input
// could run without the bundle.
const std::shared_ptr<foundation::Bundle>& bundle() {
    static const auto shared = [] {
        std::string directory = (std::filesystem::temp_directory_path() / "nib-fuzz-XXXXXX").string();
        if (!mkdtemp(directory.data()))
            std::abort();
        return foundation::Bundle::open(directory);
    }();
    return shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner scope closes the stream so the bytes are flushed before the nib reads the
        // file; trunc drops any longer earlier input.
        std::ofstream out(bundle()->path() / "Fuzzed.nib", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ui::Nib::create("Fuzzed", bundle())->instantiate();
    return 0;
}
