// Text operations on large texts: time per MB at 1 MB and at 8 MB shows
// whether an operation grows linearly. Each has a plain reference beside it.
#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/text/Utf16.h"
#include "zelutils/foundation/attributed/Highlight.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <unicode/ustring.h>
#include <vector>

namespace {

// Binary megabyte (1,048,576 bytes); every generated text is grown to a whole number of these.
constexpr std::size_t megabyte = 1 << 20;

// Generated prose, English words with others among them. Mixed prose has
// accented words (precomposed and decomposed), emoji and flags in about one
// word in seven; mostly-ASCII prose has one such word in about two hundred.
// "fern" is about one word in forty in both.
enum Prose { mixed = 0, mostlyAscii = 1 };

// Builds each (size, prose) text once and keeps it in a static cache for the life of the process.
// The slot is megabytes * 2 + prose, so the 18 slots allow megabytes up to 8 (8 MB mixed is slot
// 16, 8 MB mostly ASCII is slot 17). An empty slot means the text is not built yet. The generator
// has a constant seed, so every run and every benchmark sees the same bytes.
const std::string& textOf(std::size_t megabytes, Prose prose) {
    static std::vector<std::string> cache(18);
    std::string& text = cache[megabytes * 2 + std::size_t(prose)];
    if (!text.empty())
        return text;
    static const char* const others[] = {"caf\u00e9",  "na\u00efve",     "r\u00e9sum\u00e9",
                                         "\U0001F331", "e\u0301t\u00e9", "\U0001F1E9\U0001F1EA"};
    static const char* const words[] = {"water", "the",  "plant", "every", "morning", "soil",  "light",
                                        "moss",  "leaf", "root",  "sun",   "rain",    "pot",   "green",
                                        "grow",  "ivy",  "oak",   "palm",  "stem",    "bud",   "seed",
                                        "bloom", "dew",  "drop",  "mist",  "shade",   "spray", "feed",
                                        "trim",  "cut",  "tend",  "care",  "keep",    "fern"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pickWord(0, std::size(words) - 1);
    std::uniform_int_distribution<std::size_t> pickOther(0, std::size(others) - 1);
    std::uniform_int_distribution<int> perThousand(0, 999);
    const int othersPerThousand = prose == mixed ? 150 : 5;
    // Whole words are appended until the size is reached, so the text ends a few bytes past
    // megabytes * megabyte, always on a space.
    while (text.size() < megabytes * megabyte) {
        // A draw below othersPerThousand picks from others: 150 in 1000 gives about 15% for mixed
        // prose, and 5 gives 0.5% for mostly ASCII.
        text += perThousand(random) < othersPerThousand ? others[pickOther(random)] : words[pickWord(random)];
        text += ' ';
    }
    return text;
}

// Reads the two arguments that proseSizes and mixedProseSizes register: range(0) is the megabytes
// and range(1) is the Prose value.
const std::string& textOf(const benchmark::State& state) {
    return textOf(std::size_t(state.range(0)), Prose(state.range(1)));
}

// Counts the whole input once per iteration, so the rate is input bytes per second and the 1 MB
// and 8 MB runs can be compared directly.
void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}

void rangesOf(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::ranges(text, "fern"));
    setBytes(state, text.size());
}

// Reference: byte-wise search without characters or equivalence.
void rangesReference(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state) {
        std::vector<std::size_t> found;
        // The next search starts four bytes on, past the match just found; matches of "fern"
        // cannot overlap, so none is skipped.
        for (auto at = text.find("fern"); at != std::string::npos; at = text.find("fern", at + 4))
            found.push_back(at);
        benchmark::DoNotOptimize(found);
    }
    setBytes(state, text.size());
}

// The search side of highlight: the occurrences as UTF-16 ranges.
void highlightSearch(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::utf16Ranges(text, "fern"));
    setBytes(state, text.size());
}

// The whole highlight, attributes set on the attributed text included.
void highlight(benchmark::State& state) {
    const std::string& text = textOf(state);
    const graphics::AttributedString original(text, {.font = graphics::Font::systemFont(14)});
    const auto bold = graphics::Font::boldSystemFont(14);
    for (auto _ : state) {
        // The copy is made outside the timing, so each iteration highlights an untouched text and
        // only the highlight itself is measured.
        state.PauseTiming();
        graphics::AttributedString copy = original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(zel::highlight(copy, "fern", bold, graphics::Color::green()));
    }
    setBytes(state, text.size());
}

void characterCount(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::characterCount(text));
    setBytes(state, text.size());
}

// Reference: counting code points, the bytes that do not continue one.
void characterCountReference(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state) {
        std::size_t count = 0;
        for (const char c : text)
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        benchmark::DoNotOptimize(count);
    }
    setBytes(state, text.size());
}

void latexExplanation(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(zel::multiLinedLatexExplanation(text, 40));
    setBytes(state, text.size());
}

// Reference: the same space replacement without characters or pieces.
void latexReference(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state) {
        std::string out;
        // Reserves room for the text plus a quarter more. Each space becomes six bytes, so the
        // string reallocates once the spaces outgrow that margin.
        out.reserve(text.size() + text.size() / 4);
        for (const char c : text)
            c == ' ' ? void(out += "\\text ") : void(out += c);
        benchmark::DoNotOptimize(out);
    }
    setBytes(state, text.size());
}

std::vector<std::string> versions(std::size_t count) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> part(0, 30);
    std::uniform_int_distribution<int> parts(1, 4);
    std::vector<std::string> list;
    for (std::size_t index = 0; index < count; ++index) {
        std::string version = std::to_string(part(random));
        for (int more = parts(random) - 1; more > 0; --more)
            version += "." + std::to_string(part(random));
        list.push_back(std::move(version));
    }
    return list;
}

void versionSort(benchmark::State& state) {
    const auto list = versions(std::size_t(state.range(0)));
    for (auto _ : state) {
        // std::sort works in place, so each iteration needs a fresh unsorted copy, made here
        // outside the timing.
        state.PauseTiming();
        auto sorted = list;
        state.ResumeTiming();
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            // Only ascending counts as less, so two equal versions compare false both ways, which
            // is the strict ordering std::sort needs.
            return zel::versionCompare(a, b) == zel::ComparisonResult::ascending;
        });
        benchmark::DoNotOptimize(sorted);
    }
    // Reports versions sorted per second instead of bytes.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// Reference: the same sort with plain byte-wise comparison.
void versionSortReference(benchmark::State& state) {
    const auto list = versions(std::size_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto sorted = list;
        state.ResumeTiming();
        // Byte order puts "10" before "9" and "3.10" before "3.9". This is a cost floor, not the
        // same ordering.
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// The foundation's conversion, which every library uses: U+FFFD for
// malformed input, as ICU does.
void utf16FromUtf8(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(foundation::utf16FromUtf8(text));
    setBytes(state, text.size());
}

// Reference: GLib's conversion, which refuses malformed input instead.
void utf16FromUtf8Glib(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state) {
        const foundation::GLibText units{reinterpret_cast<char*>(
            g_utf8_to_utf16(text.data(), glong(text.size()), nullptr, nullptr, nullptr))};
        benchmark::DoNotOptimize(units.get());
    }
    setBytes(state, text.size());
}

// Reference: ICU's conversion with U+FFFD for malformed input.
void utf16FromUtf8Icu(benchmark::State& state) {
    const std::string& text = textOf(state);
    for (auto _ : state) {
        // One UTF-16 unit per UTF-8 byte is always enough: a four-byte sequence yields two units
        // and shorter sequences yield one. The length written back then trims the string to the
        // units actually produced.
        std::u16string units(text.size(), u'\0');
        std::int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(units.data(), std::int32_t(units.size()), &length, text.data(),
                             std::int32_t(text.size()), 0xFFFD, nullptr, &status);
        units.resize(std::size_t(length));
        benchmark::DoNotOptimize(units);
    }
    setBytes(state, text.size());
}

void utf8FromUtf16(benchmark::State& state) {
    // Converted once before the loop, so only the reverse conversion is timed. Bytes are counted
    // on the UTF-8 text, so the rate matches the forward benchmarks.
    const std::u16string units = foundation::utf16FromUtf8(textOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(foundation::utf8FromUtf16(units));
    setBytes(state, textOf(state).size());
}

// Reference: GLib's conversion, which refuses lone surrogates instead.
void utf8FromUtf16Glib(benchmark::State& state) {
    const std::u16string units = foundation::utf16FromUtf8(textOf(state));
    for (auto _ : state) {
        const foundation::GLibText bytes{g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(units.data()),
                                                         glong(units.size()), nullptr, nullptr, nullptr)};
        benchmark::DoNotOptimize(bytes.get());
    }
    setBytes(state, textOf(state).size());
}

} // namespace

// Arguments: megabytes of prose, then mixed (0) or mostly ASCII (1).
void proseSizes(benchmark::internal::Benchmark* benchmark) {
    // Registers four runs: 1 and 8 MB of mixed prose, then 1 and 8 MB of mostly-ASCII prose, all
    // reported in milliseconds.
    benchmark->ArgNames({"MB", "mostlyAscii"})->Unit(benchmark::kMillisecond);
    for (const int prose : {mixed, mostlyAscii})
        for (const int megabytes : {1, 8})
            benchmark->Args({megabytes, prose});
}

void mixedProseSizes(benchmark::internal::Benchmark* benchmark) {
    // Mixed prose only; the highlight benchmarks use it.
    benchmark->ArgNames({"MB", "mostlyAscii"})
        ->Args({1, mixed})
        ->Args({8, mixed})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(rangesOf)->Apply(proseSizes);
BENCHMARK(rangesReference)->Apply(proseSizes);
BENCHMARK(highlightSearch)->Apply(mixedProseSizes);
BENCHMARK(highlight)->Apply(mixedProseSizes);
BENCHMARK(characterCount)->Apply(proseSizes);
BENCHMARK(characterCountReference)->Apply(proseSizes);
BENCHMARK(latexExplanation)->Apply(proseSizes);
BENCHMARK(latexReference)->Apply(proseSizes);
BENCHMARK(utf16FromUtf8)->Apply(proseSizes);
BENCHMARK(utf16FromUtf8Glib)->Apply(proseSizes);
BENCHMARK(utf16FromUtf8Icu)->Apply(proseSizes);
BENCHMARK(utf8FromUtf16)->Apply(proseSizes);
BENCHMARK(utf8FromUtf16Glib)->Apply(proseSizes);
// Counts of versions (100,000 and 800,000) take the place of megabytes, with the same eightfold
// step as the text sizes.
BENCHMARK(versionSort)->Arg(100000)->Arg(800000)->Unit(benchmark::kMillisecond);
BENCHMARK(versionSortReference)->Arg(100000)->Arg(800000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
