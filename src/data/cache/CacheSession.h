#pragma once
// The return to the login screen: every cache forgets the account that played before, so
// the next login inherits none of its properties, quests, bag, generals, friends, timers or
// cached responses. Observers stay registered and are told of the now empty content.

namespace com::varn::data::cache {

void ClearSessionCaches();

}  // namespace com::varn::data::cache
