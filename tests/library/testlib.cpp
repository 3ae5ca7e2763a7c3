// A small shared library the library-call tests load. Its structures are
// declared as a C compiler lays them out, so a layout the engine gets wrong
// shows up as wrong values; every function that takes a structure counts
// its calls, so a call that must not happen can be seen not to.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A file-local counter (not an inline or template static, which would keep
// the library from being unloaded): a fresh load starts it at 0 again.
int32_t calls = 0;
int32_t stored = 4242;

#pragma pack(push, 1)
struct Packed {
  char c;
  int32_t i;
};
struct PackedMixed {
  char c;
  uint16_t w;
  int64_t big;
  int32_t i;
};
#pragma pack(pop)

struct Natural {
  char c;
  int32_t i;
};

struct Mixed {
  char c;
  uint16_t w;
  int32_t i;
  int64_t big;
  char* name;
  int32_t* p;
};

static_assert(sizeof(Packed) == 5 && offsetof(Packed, i) == 1);
static_assert(sizeof(PackedMixed) == 15 && offsetof(PackedMixed, big) == 3 && offsetof(PackedMixed, i) == 11);
static_assert(sizeof(Natural) == 8 && offsetof(Natural, i) == 4);
static_assert(sizeof(Mixed) == 32 && offsetof(Mixed, big) == 8 && offsetof(Mixed, name) == 16);

}  // namespace

extern "C" {

int32_t lt_count() { return ++calls; }
int32_t lt_calls() { return calls; }

// The n bytes at p as two hexadecimal digits each, into out.
void lt_hex(const unsigned char* p, int32_t n, char* out) {
  for (int32_t k = 0; k < n; ++k) std::snprintf(out + 2 * k, 3, "%02X", p[k]);
  out[2 * (n > 0 ? n : 0)] = '\0';
}

void lt_bump_packed(Packed* r) {
  ++calls;
  r->c = static_cast<char>(r->c + 1);
  r->i = r->i * 10 + 1;
}

void lt_bump_natural(Natural* r) {
  ++calls;
  r->c = static_cast<char>(r->c + 1);
  r->i = r->i * 10 + 2;
}

void lt_bump_packed_mixed(PackedMixed* r) {
  ++calls;
  r->c = static_cast<char>(r->c + 1);
  r->w = static_cast<uint16_t>(r->w + 1);
  r->big = r->big * 1000;
  r->i = -r->i;
}

// Reads and changes what every member leads to, then points p elsewhere.
void lt_fill_mixed(Mixed* m) {
  ++calls;
  m->c = 'Y';
  m->w = static_cast<uint16_t>(m->w + 1);
  m->i = -m->i;
  m->big = m->big * 3;
  std::strcpy(m->name, "filled");
  *m->p += 1;
  m->p = &stored;
}

int32_t lt_peek(const int32_t* p) { return p != nullptr ? *p : -1; }
void lt_store(int32_t* p, int32_t v) { *p = v; }
int32_t* lt_stored_address() { return &stored; }

float lt_scale(float x, float k) { return x * k; }
double lt_mean(double a, double b) { return (a + b) / 2; }
int32_t lt_sum(const int32_t* a, int32_t n) {
  int32_t total = 0;
  for (int32_t k = 0; k < n; ++k) total += a[k];
  return total;
}
double lt_sum_doubles(const double* a, int32_t n) {
  double total = 0;
  for (int32_t k = 0; k < n; ++k) total += a[k];
  return total;
}

const char* lt_greeting(int32_t which) { return which != 0 ? "hello from the library" : nullptr; }
int64_t lt_wide(int32_t x) { return static_cast<int64_t>(x) * 1000000000; }
uint32_t lt_flip(uint32_t x) { return ~x; }

}  // extern "C"
