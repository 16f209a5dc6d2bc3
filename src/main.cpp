// Entry point: replaced by the web host's start (src/web).
int main() { return 0; }
