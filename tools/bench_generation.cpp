// Prints how long a puzzle takes to generate for each net size, from the start state, over
// thousands of puzzles: median and worst time and the attempts needed. Figures, not a test.
#include "core/construction.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    std::printf("Puzzle generation, %d puzzles per size from the start state\n", puzzles);
    std::printf("size  median us  worst us  mean attempts  worst attempts\n");
    for (int n = MinNetSize; n <= MaxNetSize; ++n) {
        RandomSource random;
        TargetArray rows = {};
        TargetArray cols = {};
        Matrix matrix = {};
        std::vector<double> micros;
        micros.reserve(puzzles);
        long totalAttempts = 0;
        int worstAttempts = 0;
        for (int p = 0; p < puzzles; ++p) {
            QElapsedTimer timer;
            timer.start();
            const int attempts = GenerateSolved(random, n, rows, cols, matrix);
            micros.push_back(timer.nsecsElapsed() / 1000.0);
            totalAttempts += attempts;
            worstAttempts = std::max(worstAttempts, attempts);
        }
        std::sort(micros.begin(), micros.end());
        std::printf("%4d  %9.2f  %8.2f  %13.2f  %14d\n", n, micros[micros.size() / 2], micros.back(),
                    double(totalAttempts) / puzzles, worstAttempts);
    }
    return 0;
}
