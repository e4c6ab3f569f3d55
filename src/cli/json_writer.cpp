#include "cli/json_writer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace zx {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers that a double holds exactly are written as integers.
Json Number(double x) {
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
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
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void BeginCase(const Fields& inputs) override { inputs_ = inputs; }
  void Heading(const std::vector<std::string>& /*lines*/) override {}
  void Row(const Fields& results, std::string_view /*line*/) override {
    Json object = Json::object();
    Put(object, inputs_);
    Put(object, results);
    Write(object);
  }
  void Error(std::string_view message) override {
    Json object = Json::object();
    Put(object, inputs_);
    object["error"] = std::string(message);
    Write(object);
  }
  void Finish() override { out_.flush(); }

 private:
  void Write(const Json& object) {
    // A reply quoted in an error message may hold bytes that are not UTF-8.
    out_ << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  }

  std::ostream& out_;
  Fields inputs_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeJsonWriter(std::ostream& out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace zx
