#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

/// Every limit of the server's HTTP, each with the reason for it, in the order in which a connection meets them. Those
/// that a server may be given otherwise, as tests give smaller ones to reach them quickly, are the defaults of
/// HttpOptions; the rest are fixed. How the lanes share the responders among themselves is the rule of Lanes.
namespace server::limits {

// Connections at once.

/// Connections open at once, however far along each is. Past them, the one that has gone longest without progress is
/// cut off to make room: one still waiting for its request, or one whose client has taken nothing of its answer, or
/// too little to count, for kStalledAnswer. A newcomer that finds none such, as every one is being answered, is taking
/// its answer in or is kept open for a member, is answered 503 at once.
inline constexpr int kMostConnections = 4096;
/// Each open connection takes a descriptor, and the server raises its limit of open files to make room for them,
/// besides those that are not connections: the database, its log, the clients of a test in this process.
inline constexpr uint64_t kOtherDescriptors = 128;
/// A request comes whole within a millisecond or two of its connection: past the most connections at once, one that
/// has waited this long for its request has made less progress than the newcomer would.
inline constexpr std::chrono::milliseconds kWaitingGrace{10};
/// How long an answer may stand still while the places are all taken. A client on this machine takes an answer within
/// milliseconds.
inline constexpr std::chrono::milliseconds kStalledAnswer{200};
/// An answer moves when its client has taken this much more of it, or all that was on its way to it.
inline constexpr size_t kProgressBytes = 64 << 10;
/// An answer that has been on its way this long and has stood still as long may be judged by how fast its client has
/// taken it so far: one that takes less than kProgressBytes in the stalled answer's time makes room at once, rather
/// than after standing still for all that time, so that a crowd that never reads takes a place only for moments.
inline constexpr std::chrono::milliseconds kJudgedAfter{20};

// Accepting.

/// The most connections taken from the kernel's queue before they are looked at together: what each has sent, and who
/// among those already held makes room for them.
inline constexpr size_t kAcceptedAtOnce = 64;
/// What is read of a newcomer's request on the accepting thread, which is all of any of the game's own.
inline constexpr size_t kFirstRead = 8 << 10;
/// Those that read and write the connections, each of which is on one of them at a time. More than one, so that a few
/// clients that download as fast as they can do not keep the rest waiting for their turn.
inline constexpr int kNetworkThreads = 8;

// The request.

/// A request must have arrived whole by then, counted from the moment its connection is accepted. A sender that is
/// slower, or stuck, is cut off. The answer, once it starts, has as long again to be taken in.
inline constexpr std::chrono::milliseconds kRequestDeadline = std::chrono::seconds(5);
/// The game's own requests have a head of a few hundred bytes in fewer than ten fields. Every field that comes is
/// dropped but those few, yet each costs the parser a little; a head past either is refused with 431.
inline constexpr uint32_t kMaxHeadBytes = 8 << 10;
inline constexpr int kMaxFields = 64;
/// The longest body that is kept. A longer one, or one that its head declares longer, is still read to its end, so
/// that its sender gets to hear the refusal, but none of it is kept.
inline constexpr size_t kMaxBodyBytes = 1 << 20;
/// The game's forms are a few KiB at most, but for a crash report that carries a reply it could not trust: each body is
/// let have this much of its own, and beyond it they share kSharedBodyBytes.
inline constexpr size_t kOwnBodyBytes = 16 << 10;
/// What the bodies of all requests on their way may hold between them beyond the first kOwnBodyBytes of each, which is
/// more than any of the game's forms, so that a thousand connections that each send a long body, however slowly, take
/// no more than that besides. It counts what is allocated for them, not what has come. A request whose body finds it
/// spent is answered 503, and its sender tries again.
inline constexpr size_t kSharedBodyBytes = 96 << 20;
/// A body that outgrows what was made for it gets this much more at a time, exactly, and is charged for all of it:
/// letting a string double as it is appended to would hold up to twice what is counted.
inline constexpr size_t kBodyStep = 256 << 10;
/// Once the bodies on their way have held this much between them, and then hold almost nothing again, the memory that
/// they leave free is handed back to the system: the allocator would otherwise keep most of it for good.
inline constexpr size_t kHandBackAfter = 16 << 20;
inline constexpr size_t kHandBackBelow = 1 << 20;

// Waiting for a responder.

/// The threads that call the responder, when a server is given no number of them: one for each core, but no fewer
/// than this and no more than kMostResponders.
inline constexpr unsigned kFewestResponders = 4;
inline constexpr unsigned kMostResponders = 16;
/// What the game has on its way at once: one request, and its quiet server check beside it, each on a connection of
/// its own, as it sends the next on a connection only once the last is answered. A member with more on the way,
/// waiting or at work, or with a request that came on its connection behind another, is past what the game sends, and
/// waits behind every member within it.
inline constexpr size_t kInFlightOfTheGame = 2;
/// What the open lane, and the pages lane, may each hold waiting for a responder, and half of how many members within
/// what the game sends may each have requests waiting in the members' lane, with two at most each. Past it, a newcomer
/// to that lane is answered 503 at once, and its sender tries again. A member past what the game sends is turned away
/// once this many members of either kind have requests waiting, and, once half as many requests wait in the members'
/// lane, while another of theirs waits.
inline constexpr size_t kWaitingInLane = 256;
/// What one member past what the game sends may have waiting for a responder, and what the sign-ins to one account may
/// have waiting in the open lane; past it, that one's newcomer alone is answered 503.
inline constexpr size_t kWaitingForAMember = 16;

// The answer.

/// Until its client has taken a first piece of its answer, a connection's answer waits in no more than about twice
/// this in the kernel: a crowd that asks and never reads costs the kernel little to fill and to drop.
inline constexpr int kFirstSendBuffer = 32 << 10;
/// Past that first piece, a long answer goes out in pieces no larger than this, so that the network threads take turns
/// among many that download at once; and the kernel holds no more than about twice this of it for the client at a
/// time.
inline constexpr int kSendBuffer = 256 << 10;
/// The longest pause between two looks at how much of an answer its client has taken, and before the accepting tries
/// again when it could take no connection.
inline constexpr std::chrono::milliseconds kMostBetweenLooks{50};

// Kept connections.

/// A member's connection is kept open after its answer for the member's next request, which then need not wait to be
/// accepted behind a crowd of newcomers in the kernel's queue, for this long unused.
inline constexpr std::chrono::milliseconds kKeptOpen = std::chrono::seconds(30);
/// A kept connection is never cut off to make room while it waits, so there are only so many of them: one for each
/// request that the game has on its way at once, for each member, and one for each kPlacesForEachKept places in all;
/// the others close with their answer.
inline constexpr int kKeptForAMember = static_cast<int>(kInFlightOfTheGame);
inline constexpr int kPlacesForEachKept = 8;
/// The kept connections are read, sorted and followed on threads of their own, a few: on one, beside members who keep
/// more requests on their way than the game does, that thread was where a player's request waited longest.
inline constexpr int kKeptThreads = 4;

}  // namespace server::limits
