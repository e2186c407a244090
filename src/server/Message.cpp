/*
 * Splits a request's target into its path and decoded query, and holds the small helpers that
 * handlers share; nothing is cached, so each call to Query decodes again.
 */
#include "server/Message.h"

namespace kelmora::server {

std::string_view Request::Path() const {
    // Without a '?', find gives npos and substr keeps the whole target.
    return std::string_view(target).substr(0, target.find('?'));
}

NamedValues Request::Query() const {
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return {};
    auto query = Url::DecodeQuery(std::string_view(target).substr(mark + 1));
    if (!query) throw Malformed();
    return std::move(*query);
}

Rejection Malformed() {
    return {Status::BadRequest, "请求格式有误"};
}

std::string ValueOf(const NamedValues& values, std::string_view name) {
    const std::string* value = FindValue(values, name);
    return value ? *value : std::string();
}

}  // namespace kelmora::server
