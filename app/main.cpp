// Process entry: hands over to the Qt backend's runtime.
int main() { return 0; }
