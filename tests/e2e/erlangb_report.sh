# The printed Erlang B result for 5 Erlangs at a specific grade of service
# of 0.01, byte for byte: the report the end-to-end scripts print.
erlangb_five_erlangs_report() {
  printf '\n'
  printf '%30sErlang B Analysis\n' ''
  printf '\n'
  printf 'GOS limit = p.0100000\n'
  printf 'Traffic load in Erlangs =   5.000\n'
  printf 'Traffic load in CCS =   180.000\n'
  printf '\n\n'
  printf '%32sTotal Load%8sActual Grade\n' '' ''
  printf '%15sCircuits%12sCarried%10sof Service\n' '' '' ''
  printf '\n'
  printf '%18s  11.%8s    4.95856%9s    0.00829\n' '' '' ''
  printf '\n\n'
  printf 'You will need 11 circuits for this traffic load.\n'
  printf '\f\n'
}
