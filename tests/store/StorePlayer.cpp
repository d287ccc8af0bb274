// Plays made-up deals through the store, as a game would end them, for the
// tests that run real processes against one file:
//   store_player FILE COUNT TAG
// Deal i (0 to COUNT - 1) is dealt at TAG * 10000000 + i with i seconds.
// After each commit it prints "kept TAG i" and flushes, so a test that kills
// it knows every deal that was reported written; the first fault prints
// "fault KIND" once. Exit code 0 when every deal was kept, else 1.
#include "Store.h"
#include "StorePlay.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: store_player FILE COUNT TAG\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    const long tag = std::strtol(argv[3], nullptr, 10);
    quorvel::StoreOptions options;
    options.onFault = [](quorvel::StoreFault fault) {
        std::printf("fault %s\n", quorvel::test::FaultName(fault));
        std::fflush(stdout);
    };
    quorvel::Store store(argv[1], options);
    bool all = true;
    for (long i = 0; i < count; ++i) {
        const auto deal = quorvel::test::MadeUpDeal(tag, i);
        if (store.Keep(deal)) {
            std::printf("kept %ld %ld\n", tag, i);
            std::fflush(stdout);
        } else {
            all = false;
        }
    }
    return all ? 0 : 1;
}
