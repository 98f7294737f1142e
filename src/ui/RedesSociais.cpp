#include "ui/RedesSociais.h"
#include "engine/ContentError.h"
#include <nlohmann/json.hpp>

namespace {
std::string endereco(const nlohmann::json& j, const char* campo, const std::string& file) {
    if (!j.is_object() || !j.contains(campo) || !j[campo].is_string())
        throw engine::ContentError(file, std::string("field '") + campo + "': expected a web address");
    std::string url = j[campo].get<std::string>();
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos)
        throw engine::ContentError(file, std::string("field '") + campo + "': expected an http or https address");
    return url;
}
} // namespace

RedesSociais RedesSociais::fromJson(const nlohmann::json& j, const std::string& file) {
    return {endereco(j, "twitter", file), endereco(j, "facebook", file), endereco(j, "instagram", file)};
}
