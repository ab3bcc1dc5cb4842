#include "platform/core/Log.h"

int main() {
    platform::Log::info("tkclient: starting");
    return 0;
}
