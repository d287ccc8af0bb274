// What the store's tests and their player share: the name of each fault in
// the player's output, and the made-up deals that it plays.
#pragma once

#include "KeptRecord.h"
#include "Store.h"

namespace quorvel::test {

inline const char* FaultName(StoreFault fault) {
    switch (fault) {
    case StoreFault::NotADatabase:
        return "NotADatabase";
    case StoreFault::Damaged:
        return "Damaged";
    case StoreFault::NewerSchema:
        return "NewerSchema";
    case StoreFault::ReadOnly:
        return "ReadOnly";
    case StoreFault::CannotCreateFolder:
        return "CannotCreateFolder";
    case StoreFault::DiskFull:
        return "DiskFull";
    case StoreFault::Busy:
        return "Busy";
    case StoreFault::NoDriver:
        return "NoDriver";
    case StoreFault::Failed:
        break;
    }
    return "Failed";
}

constexpr std::int64_t TagStride = 10000000;

// Deal i of the player tagged `tag`: found again by its time.
inline KeptDeal MadeUpDeal(long tag, long i) {
    KeptDeal deal;
    deal.dealtAt = tag * TagStride + i;
    deal.kind = i % 7 == 0 ? DealKind::AtLevel : DealKind::Any;
    deal.cards = {static_cast<std::int32_t>(i % 13 + 1), 3, 8,
                  static_cast<std::int32_t>(tag % 13 + 1)};
    deal.level = static_cast<Level>(i % 3);
    deal.end = i % 4 == 0 ? DealEnd::DealtAgain : DealEnd::Solved;
    deal.seconds = static_cast<std::int32_t>(i % 1000);
    deal.wrongAnswers = static_cast<int>(i % 3);
    deal.hints = static_cast<int>(i % 2);
    return deal;
}

} // namespace quorvel::test
