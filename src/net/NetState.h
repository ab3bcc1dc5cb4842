#pragma once
// States of the game connection and their one listener.

namespace com::varn::io {

enum class NetState { Waiting = 0, Normal = 1, NoNetwork = 10, Reset = 100, Retry = 103 };

const char* netStateName(NetState state);

// Called on the thread that changed the state (the worker or an I/O thread), possibly with
// the socket lock held: an implementation takes no lock of the connection or the queues and
// only hands the news on (for example to the main thread).
class INetStateNotify {
public:
    virtual ~INetStateNotify() = default;
    virtual void UpdateNetState(NetState state) = 0;
};

}  // namespace com::varn::io
