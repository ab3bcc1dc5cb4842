#pragma once
// Constant names shared by the table managers and the protocol layer.

namespace com::oru::manager {

struct Definition {
    static constexpr const char* Protocol_Assembly_Name = "TaveProtocol";
    static constexpr const char* Protocol_Motion_Request_Type_Tag = "Type";
    static constexpr const char* Protocol_Motion_Request_Type_Tag2 = "ReqType";
    static constexpr const char* PROPERTY_LIST_TAG = "Items";
    static constexpr const char* PROPERTY_ID_TAG = "Id";
};

}  // namespace com::oru::manager
