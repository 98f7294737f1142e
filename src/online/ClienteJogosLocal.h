#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "online/CatalogoConquistas.h"
#include "online/ClienteJogos.h"

namespace engine {
class GameObject;
}

// A games service kept on this machine: sign-in always succeeds (a frame later),
// achievements and event counters live in one file in the data folder, and an
// unlock shows a short pop-up at the top of the screen. Stands in wherever the
// platform has no service of its own.
class ClienteJogosLocal : public ClienteJogos {
public:
    static constexpr const char* kArquivo = "servicoJogos.json";

    // `arquivo` empty keeps everything in memory. A damaged file is moved aside and
    // the service starts fresh.
    ClienteJogosLocal(std::filesystem::path arquivo, CatalogoConquistas catalogo);
    ~ClienteJogosLocal() override;
    ClienteJogosLocal(const ClienteJogosLocal&) = delete;
    ClienteJogosLocal& operator=(const ClienteJogosLocal&) = delete;

    // The running engine's data folder and the catalogue in its content.
    static std::unique_ptr<ClienteJogosLocal> criarPadrao();

    void inicializar() override;
    void ativarLogDepuracao() override;
    void tornarPlataformaAtiva() override;
    void autenticar(Resultado concluido) override;
    void sair() override;
    void reportarProgresso(const std::string& conquista, double porcentagem) override;
    void incrementarConquista(const std::string& conquista, int passos) override;
    void incrementarEvento(const std::string& evento, int quantidade) override;
    void posicionarPopUpsNoTopo() override;

    bool autenticado() const { return autenticado_; }
    int passos(const std::string& conquista) const;
    bool desbloqueada(const std::string& conquista) const;
    int64_t contagem(const std::string& evento) const;
    // Where a damaged state file was put; empty when none was.
    const std::filesystem::path& arquivoDanificado() const { return danificado_; }

    // Writes pending changes now; false when the file could not be written.
    bool salvar();
    // Once a frame: hands over sign-in results and writes what changed, so a burst
    // of reports costs one write.
    void aCadaQuadro(uint64_t quadro);

private:
    struct Estado {
        int passos = 0;
        bool desbloqueada = false;
    };
    struct Pedido {
        uint64_t quadro;
        Resultado concluido;
    };

    void carregar();
    void desbloquear(const CatalogoConquistas::Conquista& c);
    void precisarBomba();

    std::filesystem::path arquivo_;
    CatalogoConquistas catalogo_;
    std::map<std::string, Estado> conquistas_;
    std::map<std::string, int64_t> eventos_;
    std::vector<Pedido> pedidos_;
    std::filesystem::path danificado_;
    engine::Ref<engine::GameObject> bomba_;
    bool autenticado_ = false;
    bool alterado_ = false;
};
