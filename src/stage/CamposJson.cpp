#include "stage/CamposJson.h"

#include <limits>

#include "stage/Grade.h"

namespace camposJson {

namespace {

[[noreturn]] void falhar(const std::string& file, const char* campo, const std::string& esperado) {
    throw engine::ContentError(file, std::string("field '") + campo + "': expected " + esperado);
}

const nlohmann::json& campoExigido(const nlohmann::json& j, const char* campo, const std::string& file,
                                   const std::string& esperado) {
    auto it = j.find(campo);
    if (it == j.end()) falhar(file, campo, esperado + ", but it is missing");
    return *it;
}

int comoInteiro(const nlohmann::json& v, const char* campo, const std::string& file) {
    const std::string esperado = "a whole number";
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            falhar(file, campo, esperado + " that fits in 32 bits");
        return static_cast<int>(v.get<std::uint64_t>());
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            falhar(file, campo, esperado + " that fits in 32 bits");
        return static_cast<int>(n);
    }
    falhar(file, campo, esperado);
}

} // namespace

void exigirObjeto(const nlohmann::json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected a JSON object");
}

std::string texto(const nlohmann::json& j, const char* campo, const std::string& file) {
    const auto& v = campoExigido(j, campo, file, "a text");
    if (!v.is_string()) falhar(file, campo, "a text");
    return v.get<std::string>();
}

std::string textoOpcional(const nlohmann::json& j, const char* campo, const std::string& file) {
    auto it = j.find(campo);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) falhar(file, campo, "a text or null");
    return it->get<std::string>();
}

int inteiro(const nlohmann::json& j, const char* campo, const std::string& file) {
    return comoInteiro(campoExigido(j, campo, file, "a whole number"), campo, file);
}

int inteiroOpcional(const nlohmann::json& j, const char* campo, int padrao, const std::string& file) {
    auto it = j.find(campo);
    if (it == j.end()) return padrao;
    return comoInteiro(*it, campo, file);
}

bool logico(const nlohmann::json& j, const char* campo, const std::string& file) {
    const auto& v = campoExigido(j, campo, file, "true or false");
    if (!v.is_boolean()) falhar(file, campo, "true or false");
    return v.get<bool>();
}

void nomes(const nlohmann::json& j, const char* campo, std::string* destino, std::size_t slots,
           const std::string& file) {
    const std::string esperado = "an array of at most " + std::to_string(slots) + " names (text or null)";
    const auto& v = campoExigido(j, campo, file, esperado);
    if (!v.is_array() || v.size() > slots) falhar(file, campo, esperado);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].is_null()) continue;
        if (!v[i].is_string()) falhar(file, campo, esperado + "; slot " + std::to_string(i) + " is neither");
        destino[i] = v[i].get<std::string>();
    }
}

void logicos(const nlohmann::json& j, const char* campo, bool* destino, std::size_t slots, const std::string& file) {
    const std::string esperado = "an array of " + std::to_string(slots) + " booleans";
    const auto& v = campoExigido(j, campo, file, esperado);
    if (!v.is_array() || v.size() != slots) falhar(file, campo, esperado);
    for (std::size_t i = 0; i < slots; ++i) {
        if (!v[i].is_boolean()) falhar(file, campo, esperado + "; slot " + std::to_string(i) + " is not");
        destino[i] = v[i].get<bool>();
    }
}

int lado(const nlohmann::json& j, const char* campo, const std::string& file) {
    const int n = inteiro(j, campo, file);
    if (n < 1 || n > Grade::kLadoMaximo)
        falhar(file, campo, "a whole number from 1 to " + std::to_string(Grade::kLadoMaximo) + ", got " +
                                std::to_string(n));
    return n;
}

} // namespace camposJson
