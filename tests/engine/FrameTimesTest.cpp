// --frame-times: headless, each step is a line of the log, its fields the ones the
// header names; a log that cannot be written stops the start with one line.
#include "engine/Engine.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

TEST(FrameTimes, HeadlessStepsAreLinesWithTheHeadersFields) {
    testsupport::TempDir dir;
    auto cfg = testsupport::configuracaoTeste(dir.path / "dados");
    cfg.frameTimes = dir.path / "quadros.txt";
    {
        // The inner block destroys the engine before the log is opened for reading, so the five
        // expected lines do not depend on what a live engine might still hold in a buffer.
        engine::Engine eng(cfg);
        for (int i = 0; i < 5; ++i) eng.step();
    }
    std::ifstream in(cfg.frameTimes);
    std::string linha, cabecalho;
    std::vector<std::vector<double>> quadros;
    while (std::getline(in, linha)) {
        // Only the first '#' line is kept as the header; later ones are skipped and so never count
        // as steps.
        if (linha.rfind("#", 0) == 0) {
            if (cabecalho.empty()) cabecalho = linha;
            continue;
        }
        std::istringstream campos(linha);
        std::vector<double> q;
        // Extraction stops at the first token that is not a number, so a damaged field leaves the
        // row short and fails the size check below.
        for (double v; campos >> v;) q.push_back(v);
        quadros.push_back(q);
    }
    ASSERT_EQ(quadros.size(), 5u);
    // Dropping the '#' leaves the bare names. With no header at all, substr(1) throws and the test
    // fails there.
    std::istringstream nomes(cabecalho.substr(1));
    size_t n = 0;
    for (std::string nome; nomes >> nome;) ++n;
    for (size_t i = 0; i < quadros.size(); ++i) {
        ASSERT_EQ(quadros[i].size(), n) << linha;
        EXPECT_EQ(quadros[i][0], double(i + 1));
        EXPECT_EQ(quadros[i][1], 1.0); // one step, nothing drawn
        EXPECT_GE(quadros[i][3], 0.0);
        EXPECT_EQ(quadros[i][4], 0.0);
    }
}

TEST(FrameTimes, AnUnwritableLogIsOneLine) {
    testsupport::TempDir dir;
    auto cfg = testsupport::configuracaoTeste(dir.path / "dados");
    cfg.frameTimes = dir.path / "nao" / "existe" / "quadros.txt";
    // Any other exception type is not caught here, so it fails the test too.
    try {
        engine::Engine eng(cfg);
        FAIL() << "started without its log";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("quadros.txt"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}
