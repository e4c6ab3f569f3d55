/*
 * Writes each answer or error as a JSON object on a line of its own. BeginCase stores the case's
 * inputs, and Row and Error put them in front of their own members, so every line can be read
 * alone. Both end in Write, which sends the line to the sink and then marks the end of the record.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "cli/escaped_text.h"

namespace zx {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers that a double holds exactly are written as integers.
Json Number(double x) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  // The size test also keeps infinities, which equal their own floor, away from the integer cast,
  // where they would be undefined behaviour.
  if (std::floor(x) == x && std::fabs(x) < kExactWhole) return static_cast<std::int64_t>(x);
  return x;
}

void Put(Json& object, const Fields& fields) {
  for (const Field& field : fields) {
    const std::string name(field.name);
    if (field.list == nullptr) {
      object[name] = Number(field.number);
      continue;
    }
    Json array = Json::array();
    for (const double x : *field.list) array.push_back(Number(x));
    object[name] = std::move(array);
  }
}

class JsonWriter : public ResultWriter {
 public:
  explicit JsonWriter(OutputSink& sink) : out(sink) {}

  // The copy stays until the next case, as one case may have many rows.
  void BeginCase(const Fields& caseInputs) override { inputs = caseInputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    Json object = Json::object();
    Put(object, inputs);
    Put(object, results);
    Write(object);
  }
  void Error(std::string_view message) override {
    Json object = Json::object();
    Put(object, inputs);
    object["error"] = EscapedText(message);
    Write(object);
  }
  void Finish() override {}

 private:
  void Write(const Json& object) {
    // The escaped message is valid UTF-8; replace is the safe choice anyway.
    out.Write(object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    out.EndOfRecord();
  }

  OutputSink& out;
  Fields inputs;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeJsonWriter(OutputSink& out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace zx
