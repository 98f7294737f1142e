/*
 * Reads the three page addresses from a JSON record and reports a bad one under its field name.
 */
#include "ui/RedesSociais.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

namespace {
std::string endereco(engine::RecordReader& r, const char* campo) {
    std::string url = r.text(campo);
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) r.fail(campo, "expected an http or https address");
    return url;
}
} // namespace

RedesSociais RedesSociais::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    RedesSociais redes{endereco(r, "twitter"), endereco(r, "facebook"), endereco(r, "instagram")};
    r.finish();
    return redes;
}
