#pragma once
// Runs body(worker, begin, end) over [0, count) split into contiguous slices, one thread per slice.
// Workers get their index so each can keep its own scratch state (a solver and its marks).

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace datatool {

template <typename Body>
void ParallelFor(std::size_t count, int threads, Body body) {
    const auto workers = static_cast<std::size_t>(std::max(1, threads));
    if (workers == 1 || count < 2) {
        body(0, std::size_t{0}, count);
        return;
    }
    std::vector<std::thread> pool;
    std::vector<std::exception_ptr> errors(workers);
    const std::size_t slice = (count + workers - 1) / workers;
    for (std::size_t w = 0; w < workers; ++w) {
        const std::size_t begin = std::min(count, w * slice);
        const std::size_t end = std::min(count, begin + slice);
        pool.emplace_back([&, w, begin, end] {
            try {
                body(static_cast<int>(w), begin, end);
            } catch (...) {
                errors[w] = std::current_exception();
            }
        });
    }
    for (auto& thread : pool) {
        thread.join();
    }
    for (auto& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace datatool
